#include "qt/infowindows/DebugWindow.h"

#include "flows/AccessibleNames.h"
#include "qt/common/Buttons.h"
#include "qt/common/Look.h"
#include "qt/common/Placing.h"
#include "qt/common/QtScreens.h"
#include "qt/common/TextBorder.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace fendrel {

namespace {

// The window and its controls as designed. A screen too small for the window takes the loss off
// the log, and the controls below it keep to the window's edges.
constexpr QSize DesignSize(702, 233);
constexpr QRect LogPlace(15, 7, 657, 183);
constexpr QRect ClearPlace(480, 200, 87, 26);
constexpr QRect ClosePlace(584, 200, 87, 26);
constexpr QRect StopPlace(16, 200, 105, 19);

} // namespace

DebugWindow::DebugWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Dbg");
    setWindowTitle("Debug Window");
    setFixedSize(DesignSize);
    setFont(look::Standard());

    Memo1 = Place<QPlainTextEdit>(*this, "Memo1", LogPlace);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setFont(look::BoldSans(13));
    look::TextColours(*Memo1, QColor(128, 128, 0), Qt::black);

    Button2 = Place<CaptionButton>(*this, "Button2", ClearPlace, "Clear");
    Button1 = Place<CaptionButton>(*this, "Button1", ClosePlace, "Close");
    ChkStop = Place<QCheckBox>(*this, "ChkStop", StopPlace, "Stop-Assert");

    setTabOrder(Button1, Memo1);
    setTabOrder(Memo1, Button2);
    setTabOrder(Button2, ChkStop);

    namespace names = AccessibleNames::Dbg;
    Memo1->setAccessibleName(names::Memo1);
    Button2->setAccessibleName(names::Button2);
    Button1->setAccessibleName(names::Button1);
    ChkStop->setAccessibleName(names::ChkStop);

    connect(Button1, &QPushButton::clicked, this, &DebugWindow::CloseClicked);
    connect(Button2, &QPushButton::clicked, this, &DebugWindow::ClearClicked);
}

void DebugWindow::print(const std::string& text)
{
    if (!isVisible()) {
        PlaceOnPrimaryScreen();
        show();
        PlaceOnPrimaryScreen(); // again with its frame, where that is known only once shown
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

// Lower part of the screen, left of its vertical centre line, as far as the screen's working area
// allows: on a screen narrower than twice the window its left would be negative, and on one
// narrower than the window (at 200 %, say) it is shrunk to the screen.
void DebugWindow::PlaceOnPrimaryScreen()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QSize frame = frameGeometry().size() - size() + DesignSize;
    const ScreenRect fitted = FittedInside({screen.width() / 2 - DesignSize.width(),
                                            screen.height() - DesignSize.height() - 80, frame.width(), frame.height()},
                                           PrimaryAvailableArea());
    const QSize lost = frame - QSize(fitted.width, fitted.height);
    const QPoint shift(lost.width(), lost.height());
    setFixedSize(DesignSize - lost);
    Memo1->resize(LogPlace.size() - lost);
    Button2->move(ClearPlace.topLeft() - shift);
    Button1->move(ClosePlace.topLeft() - shift);
    ChkStop->move(StopPlace.topLeft() - QPoint(0, shift.y()));
    move(fitted.left, fitted.top);
}

std::string DebugWindow::Log() const
{
    return Bytes(Memo1->toPlainText().replace(QLatin1Char('\n'), QLatin1String(Separator)));
}

void DebugWindow::CloseClicked() { close(); }

// Esc closes the window, as it closes About.
void DebugWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
}

void DebugWindow::ClearClicked() { Memo1->clear(); }

} // namespace fendrel
