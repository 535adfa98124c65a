/*
 * Checks how window frames are placed against screen areas, both given as left, top, width and
 * height. MovedInside only shifts a frame, FittedInside also cuts its size down to the area, and
 * TitleBarInReach tells whether enough of the strip at a frame's top lies on one of several areas.
 * Plain rectangles go in, so no real screen is needed.
 */
#include "flows/ScreenFit.h"

#include <gtest/gtest.h>

#include <vector>

namespace fendrel::test {
namespace {

// A 1280 × 1024 screen with a 40-pixel panel at its foot.
constexpr ScreenRect WorkArea{0, 0, 1280, 984};

TEST(ScreenFit, AFrameIsMovedInsideTheWorkAreaAndShrunkOnlyWhereItIsLarger)
{
    const struct {
        const char* what;
        // Past the right edge, left becomes 1280 - 708 = 572; below the area, top becomes 984 -
        // 262 = 722. A frame too large for the area starts at its left or top edge.
        ScreenRect frame, moved, fitted;
    } cases[] = {
        {"inside already", {258, 600, 708, 262}, {258, 600, 708, 262}, {258, 600, 708, 262}},
        {"left of the area", {-62, 711, 708, 262}, {0, 711, 708, 262}, {0, 711, 708, 262}},
        {"below the area", {100, 900, 708, 262}, {100, 722, 708, 262}, {100, 722, 708, 262}},
        {"past the right edge", {1000, 0, 708, 262}, {572, 0, 708, 262}, {572, 0, 708, 262}},
        // The debug window at 200 %: 1410 × 512 placed at 640 − 1404 and 1024 − 466 − 160.
        {"wider than the area", {-764, 398, 1410, 512}, {0, 398, 1410, 512}, {0, 398, 1280, 512}},
        {"taller than the area", {100, 300, 700, 1200}, {100, 0, 700, 1200}, {100, 0, 700, 984}},
        {"larger both ways", {-5, -5, 3000, 2000}, {0, 0, 3000, 2000}, {0, 0, 1280, 984}},
        {"exactly the area", {0, 0, 1280, 984}, {0, 0, 1280, 984}, {0, 0, 1280, 984}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MovedInside(c.frame, WorkArea), c.moved);
        EXPECT_EQ(FittedInside(c.frame, WorkArea), c.fitted);
    }
}

TEST(ScreenFit, AnAreaLeftOfThePrimaryScreenKeepsItsNegativeCoordinates)
{
    const ScreenRect left{-1920, 0, 1920, 1040};
    // The top becomes 1040 - 300 = 740, and the width drops from 2500 to 1920.
    EXPECT_EQ(FittedInside({-2000, 900, 2500, 300}, left), (ScreenRect{-1920, 740, 1920, 300}));
}

TEST(ScreenFit, ATitleBarIsInReachWhereOneAreaHoldsItsHeightOverAsMuchWidth)
{
    // The work area above and a 1920 × 1040 screen on its right, reaching lower.
    const std::vector<ScreenRect> areas{WorkArea, {1280, 0, 1920, 1040}};
    // With a top of 954 the bar ends at 954 + 30 = 984, still on the work area; 955 is one too
    // many. Sideways, 30 visible pixels are enough and 29 are not.
    constexpr int TitleBar = 30;
    const struct {
        const char* what;
        int left, top;
        bool inReach;
    } cases[] = {
        {"inside the primary screen", 258, 600, true},
        {"at the top edge", 258, 0, true},
        {"a pixel above the top", 258, -1, false},
        {"title bar ending on the panel's edge", 258, 954, true},
        {"title bar reaching onto the panel", 258, 955, false},
        {"as much shown as the bar is high", 30 - 708, 600, true},
        {"a pixel less shown", 29 - 708, 600, false},
        {"below the primary screen, on the taller one", 1400, 1000, true},
        {"below the primary screen, off the taller one's width", 1280 - 708 + 29, 1000, false},
        {"below every screen", 1400, 1011, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TitleBarInReach({c.left, c.top, 708, 262}, TitleBar, areas), c.inReach);
    }
    EXPECT_FALSE(TitleBarInReach({258, 600, 708, 262}, TitleBar, {})) << "no screen at all";
}

} // namespace
} // namespace fendrel::test
