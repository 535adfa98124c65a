/*
 * Shows the dialogs through Qt's ready-made modal boxes and returns the user's choice as a plain
 * string or a bool. The active window becomes their parent, and Text turns UTF-8 bytes into Qt's
 * strings. File filters pass through QtFileFilter, which rewrites them in Qt's own form.
 */
#include "QtUserDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace fendrel {

namespace {

const QString BoxTitle = QStringLiteral("Fendrel");

QWidget* ActiveWindow() { return QApplication::activeWindow(); }

QString Text(const std::string& bytes) { return QString::fromStdString(bytes); }

// Patterns are written for a system where "*.*" names every file; here a file may have no dot.
QString Pattern(QString pattern)
{
#ifndef _WIN32
    if (pattern == QLatin1String("*.*"))
        return QStringLiteral("*");
#endif
    return pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
}

} // namespace

QString QtFileFilter(const std::string& filter)
{
    // "Images|*.img;*.iso|All|*.*" becomes "Images (*.img *.iso);;All (*)", with "All (*.*)" at
    // the end on Windows.
    const QStringList parts = Text(filter).split(QLatin1Char('|'));
    QStringList entries;
    // The parts are taken in pairs, so a last description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + Pattern(parts[i + 1]) + QLatin1Char(')');
    return entries.join(QStringLiteral(";;"));
}

void QtUserDialogs::Message(const std::string& text)
{
    QMessageBox::information(ActiveWindow(), BoxTitle, Text(text));
}

void QtUserDialogs::Error(const std::string& text)
{
    QMessageBox::critical(ActiveWindow(), BoxTitle, Text(text));
}

bool QtUserDialogs::Ask(const std::string& question)
{
    // Whatever ends the box other than Yes gives false.
    return QMessageBox::question(ActiveWindow(), BoxTitle, Text(question), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::string QtUserDialogs::OpenFile(const std::string& filter)
{
    // A cancelled dialog gives a null string, which becomes the empty text that means cancelled.
    return QFileDialog::getOpenFileName(ActiveWindow(), {}, {}, QtFileFilter(filter)).toStdString();
}

std::string QtUserDialogs::SaveFile(const std::string& filter)
{
    return QFileDialog::getSaveFileName(ActiveWindow(), {}, {}, QtFileFilter(filter)).toStdString();
}

std::string QtUserDialogs::ChooseFolder()
{
    return QFileDialog::getExistingDirectory(ActiveWindow()).toStdString();
}

} // namespace fendrel
