#include "qt/common/QtUserDialogs.h"

#include "qt/common/TextBorder.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace fendrel {

namespace {

const QString BoxTitle = QStringLiteral("Fendrel");

QWidget* ActiveWindow() { return QApplication::activeWindow(); }

// Patterns are written for a system where "*.*" names every file; here a file may have no dot.
QString Pattern(QString pattern)
{
#ifndef _WIN32
    if (pattern == QLatin1String("*.*"))
        return QStringLiteral("*");
#endif
    return pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
}

// A box sized to a short text like "Done." is so narrow that window managers cut its title down
// to nothing; a spacer across the box's grid keeps it wide enough for the title and the frame's
// buttons (the box sets its own size, so a minimum width of the box itself would not hold).
constexpr int BoxMinimumWidth = 320;

QMessageBox::StandardButton ShowBox(QMessageBox::Icon icon, const std::string& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, BoxTitle, Text(text), buttons, ActiveWindow());
    box.setDefaultButton(defaultButton);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(BoxMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QString QtFileFilter(const std::string& filter)
{
    const QStringList parts = Text(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + Pattern(parts[i + 1]) + QLatin1Char(')');
    return entries.join(QStringLiteral(";;"));
}

void QtUserDialogs::Message(const std::string& text) { ShowBox(QMessageBox::Information, text, QMessageBox::Ok); }

void QtUserDialogs::Error(const std::string& text) { ShowBox(QMessageBox::Critical, text, QMessageBox::Ok); }

bool QtUserDialogs::Ask(const std::string& question)
{
    return ShowBox(QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

UserDialogs::Reply QtUserDialogs::AskWithCancel(const std::string& question)
{
    switch (ShowBox(QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QMessageBox::Yes)) {
    case QMessageBox::Yes: return Reply::Yes;
    case QMessageBox::No: return Reply::No;
    default: return Reply::Cancel;
    }
}

std::string QtUserDialogs::OpenFile(const std::string& filter)
{
    return Bytes(QFileDialog::getOpenFileName(ActiveWindow(), {}, {}, QtFileFilter(filter)));
}

// Whether a file may be replaced is for the action to ask, when it writes.
std::string QtUserDialogs::SaveFile(const std::string& filter)
{
    return Bytes(QFileDialog::getSaveFileName(ActiveWindow(), {}, {}, QtFileFilter(filter), nullptr,
                                              QFileDialog::DontConfirmOverwrite));
}

std::string QtUserDialogs::ChooseFolder(const std::string& startFolder)
{
    return Bytes(QFileDialog::getExistingDirectory(ActiveWindow(), {}, Text(startFolder)));
}

} // namespace fendrel
