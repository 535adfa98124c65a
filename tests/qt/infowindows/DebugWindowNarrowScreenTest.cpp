#include "qt/infowindows/DebugWindow.h"
#include "tests/support/GuiTest.h"

#include <QGuiApplication>
#include <QScreen>

namespace fendrel::test {
namespace {

// A primary screen narrower than twice the window, and a wide screen on its left.
const bool screens = UseScreens({{0, 0, 1280, 1024}, {-1920, 0, 1920, 1080}});

using DebugWindowOnANarrowScreen = GuiTest;

TEST_F(DebugWindowOnANarrowScreen, PrintMovesTheWindowJustInsideThePrimaryScreen)
{
    DebugWindow debugWindow;
    debugWindow.print("abc");
    // Left would be 640 − 702 = −62, on the other screen; the top stays 1024 − 233 − 80.
    EXPECT_EQ(debugWindow.pos(), QPoint(0, 711));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(debugWindow.frameGeometry()));
}

} // namespace
} // namespace fendrel::test
