/*
 * Checks that the first print fits the debug window into a screen narrower than its normal 702
 * pixels: the window shrinks, stays unresizable, and its controls are laid out again for the
 * smaller width.
 */
#include "qt/infowindows/DebugWindow.h"
#include "tests/support/GuiTest.h"

#include <QGuiApplication>
#include <QScreen>

namespace fendrel::test {
namespace {

// A 1280 × 1024 primary screen at 200 %: 640 × 512 to the windows, narrower than the debug window.
const bool screens = UseScreens({{0, 0, 1280, 1024}}, 192);

using DebugWindowOnAScaledScreen = GuiTest;

TEST_F(DebugWindowOnAScaledScreen, PrintShrinksTheWindowIntoTheScreenAndTheLogTakesTheLoss)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen, QRect(0, 0, 640, 512));
    DebugWindow debugWindow;
    debugWindow.print("abc");

    EXPECT_TRUE(screen.contains(debugWindow.frameGeometry()));
    EXPECT_EQ(debugWindow.frameGeometry().width(), 640);
    EXPECT_EQ(debugWindow.height(), 233);
    EXPECT_EQ(debugWindow.minimumSize(), debugWindow.maximumSize()) << "still not resizable";
    // Measured on the inner width, so a window frame counts as loss too. Without a frame it is 702
    // - 640 = 62: the log narrows to 595 and the buttons move left to 418 and 522, at their old
    // size.
    const int lost = 702 - debugWindow.width();
    const std::pair<const char*, QRect> places[] = {
        {"Memo1", {15, 7, 657 - lost, 183}},
        {"Button2", {480 - lost, 200, 87, 26}},
        {"Button1", {584 - lost, 200, 87, 26}},
        {"ChkStop", {16, 200, 105, 19}},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(debugWindow.findChild<QWidget*>(name)->geometry(), place) << name;
}

} // namespace
} // namespace fendrel::test
