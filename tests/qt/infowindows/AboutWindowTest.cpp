/*
 * Pins down the about window's fixed frame, its child controls (looked up by object name), what a
 * screen reader is told about it, and the ways it closes. The fixture builds a fresh, hidden
 * window for each test. Since exec() blocks until the window closes, the modal tests queue their
 * answer with AnswerNextModal first; that answer runs inside exec() and has to close the window,
 * or exec() would not return.
 */
#include "qt/infowindows/AboutWindow.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace fendrel::test {
namespace {

class AboutWindowTest : public GuiTest {
protected:
    AboutWindow aboutWindow;
};

TEST_F(AboutWindowTest, HasItsFrameBannerAddressAndOkButton)
{
    EXPECT_FALSE(aboutWindow.isVisible());
    EXPECT_EQ(aboutWindow.windowTitle(), "About Fendrel");
    EXPECT_EQ(aboutWindow.size(), QSize(481, 274));
    EXPECT_EQ(aboutWindow.minimumSize(), aboutWindow.maximumSize());
    EXPECT_EQ(aboutWindow.palette().color(QPalette::Window), QColor(Qt::white));

    auto* banner = aboutWindow.findChild<QWidget*>("Image1");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->geometry(), QRect(-32, 0, 608, 296));
    auto* address = aboutWindow.findChild<QLabel*>("Label2");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->geometry(), QRect(192, 168, 109, 15));
    EXPECT_EQ(address->text(), "fendrel.example.org");
    auto* ok = aboutWindow.findChild<QAbstractButton*>("SpeedButton1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(208, 200, 74, 72));
    EXPECT_FALSE(ok->icon().isNull());
    // Built in at the size it is shown.
    EXPECT_EQ(QImageReader(":/pictures/ok_ball-100.png").size(), qobject_cast<QToolButton*>(ok)->iconSize());
}

TEST_F(AboutWindowTest, AScreenReaderNamesTheOkButtonThatHasNoHint)
{
    // The tooltip is empty, so the spoken name "OK" cannot be borrowed from it.
    const AccessibleControl controls[] = {{"SpeedButton1", QAccessible::Button, "OK", ""}};
    ExpectNamedAsTable(FocusableControls(aboutWindow), controls);
    EXPECT_EQ(aboutWindow.findChild<QAbstractButton*>("SpeedButton1")->toolTip(), "");
}

TEST_F(AboutWindowTest, ShowsModallyCentredUntilTheOkPictureIsClicked)
{
    QPoint placeShown;
    bool modal = false;
    AnswerNextModal([&](QWidget& window) {
        // Taken while exec() is still running, because the window is hidden again once it returns.
        // Comparing addresses makes sure the answered modal is this window.
        modal = &window == &aboutWindow && aboutWindow.isModal();
        placeShown = aboutWindow.pos();
        aboutWindow.findChild<QAbstractButton*>("SpeedButton1")->click();
    });
    aboutWindow.exec();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(aboutWindow.isVisible());
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // Both halves are integer divisions: on a 1920 pixel wide desktop, left is (1920 - 481) / 2 =
    // 719.
    EXPECT_EQ(placeShown, desktop.topLeft() + QPoint((desktop.width() - 481) / 2, (desktop.height() - 274) / 2));
}

TEST_F(AboutWindowTest, TheCloseBoxClosesItTheSameWay)
{
    // Closing a dialog that runs in exec() also ends its event loop, so exec() returns without the
    // OK button.
    AnswerNextModal([&](QWidget&) { aboutWindow.close(); });
    aboutWindow.exec();
    EXPECT_FALSE(aboutWindow.isVisible());
}

} // namespace
} // namespace fendrel::test
