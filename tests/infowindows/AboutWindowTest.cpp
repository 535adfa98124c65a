/*
 * Holds the about box to its fixed layout and to how it opens and closes. Each test gets a newly
 * built window from the fixture and finds the controls by object name, so those names are part of
 * what is checked. The tests that call exec queue their answer first, because exec returns only
 * once the window has been closed.
 */
#include "AboutWindow.h"
#include "GuiTest.h"
#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace fendrel::test {
namespace {

class AboutWindowTest : public GuiTest {
protected:
    TFrmAbout FrmAbout;
};

TEST_F(AboutWindowTest, HasItsFrameBannerAddressAndOkButton)
{
    EXPECT_FALSE(FrmAbout.isVisible());
    EXPECT_EQ(FrmAbout.windowTitle(), "About Fendrel");
    EXPECT_EQ(FrmAbout.size(), QSize(481, 274));
    EXPECT_EQ(FrmAbout.minimumSize(), FrmAbout.maximumSize());
    EXPECT_EQ(FrmAbout.palette().color(QPalette::Window), QColor(Qt::white));

    auto* banner = FrmAbout.findChild<QWidget*>("Image1");
    ASSERT_NE(banner, nullptr);
    // The picture is larger than the window: it starts 32 pixels left of it and is 608 wide
    // against 481, so its edges are cut off.
    EXPECT_EQ(banner->geometry(), QRect(-32, 0, 608, 296));
    auto* address = FrmAbout.findChild<QLabel*>("Label2");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->geometry(), QRect(192, 168, 109, 15));
    EXPECT_EQ(address->text(), "fendrel.example.org");
    auto* ok = FrmAbout.findChild<QAbstractButton*>("SpeedButton1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(208, 200, 74, 72));
    EXPECT_FALSE(ok->icon().isNull());
}

TEST_F(AboutWindowTest, ShowsModallyCentredUntilTheOkPictureIsClicked)
{
    QPoint placeShown;
    bool modal = false;
    // Modality and position are copied out while the box is up, since after exec it is hidden
    // again.
    AnswerNextModal([&](QWidget& window) {
        modal = &window == &FrmAbout && FrmAbout.isModal();
        placeShown = FrmAbout.pos();
        FrmAbout.findChild<QAbstractButton*>("SpeedButton1")->click();
    });
    FrmAbout.exec();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(FrmAbout.isVisible());
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // With 1920 × 1080 available at the origin this gives (719, 403), the halves rounded down.
    EXPECT_EQ(placeShown, desktop.topLeft() + QPoint((desktop.width() - 481) / 2, (desktop.height() - 274) / 2));
}

TEST_F(AboutWindowTest, TheCloseBoxClosesItTheSameWay)
{
    AnswerNextModal([&](QWidget&) { FrmAbout.close(); });
    FrmAbout.exec();
    EXPECT_FALSE(FrmAbout.isVisible());
}

} // namespace
} // namespace fendrel::test
