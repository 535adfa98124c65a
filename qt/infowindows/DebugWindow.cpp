#include "DebugWindow.h"

#include "Look.h"
#include "Placing.h"
#include "QtScreens.h"
#include "TextBorder.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace fendrel {

DebugWindow::DebugWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Dbg");
    setWindowTitle("Debug Window");
    setFixedSize(702, 233);
    setFont(look::Standard());

    Memo1 = Place<QPlainTextEdit>(*this, "Memo1", {15, 7, 657, 183});
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setFont(look::BoldSans(13));
    look::TextColours(*Memo1, QColor(128, 128, 0), Qt::black);

    Button2 = Place<QPushButton>(*this, "Button2", {480, 200, 87, 26}, "Clear");
    Button1 = Place<QPushButton>(*this, "Button1", {584, 200, 87, 26}, "Close");
    ChkStop = Place<QCheckBox>(*this, "ChkStop", {16, 200, 105, 19}, "Stop-Assert");

    setTabOrder(Button1, Memo1);
    setTabOrder(Memo1, Button2);
    setTabOrder(Button2, ChkStop);

    connect(Button1, &QPushButton::clicked, this, &DebugWindow::CloseClicked);
    connect(Button2, &QPushButton::clicked, this, &DebugWindow::ClearClicked);
}

void DebugWindow::print(const std::string& text)
{
    if (!isVisible()) {
        PlaceOnPrimaryScreen();
        show();
    }
    Append(text);
}

void DebugWindow::Note(const std::string& text) { Append(text); }

void DebugWindow::Append(const std::string& text)
{
    if (text.empty())
        Memo1->setPlainText(QStringLiteral("empty") + Separator);
    else {
        Memo1->moveCursor(QTextCursor::End);
        Memo1->insertPlainText(Text(text) + Separator);
    }
    Memo1->moveCursor(QTextCursor::End);
    Memo1->ensureCursorVisible();
}

// Lower part of the screen, left of its vertical centre line, and never past the screen's edge:
// on a screen narrower than twice the window its left would be negative.
void DebugWindow::PlaceOnPrimaryScreen()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QSize frame = frameGeometry().size();
    const ScreenRect placed =
        MovedInside({screen.width() / 2 - width(), screen.height() - height() - 80, frame.width(), frame.height()},
                    PrimaryAvailableArea());
    move(placed.left, placed.top);
}

std::string DebugWindow::Log() const
{
    return Bytes(Memo1->toPlainText().replace(QLatin1Char('\n'), QLatin1String(Separator)));
}

void DebugWindow::CloseClicked() { close(); }

void DebugWindow::ClearClicked() { Memo1->clear(); }

} // namespace fendrel
