/*
 * Keeps window frames within reach by comparing them with screen areas, one axis at a time.
 */
#include "flows/ScreenFit.h"

#include <algorithm>

namespace fendrel {

namespace {

int Clamped(int start, int length, int areaStart, int areaLength)
{
    // In an area from 0 to 1920, a frame 400 wide at 1800 goes to 1520. One 2000 wide at 100 first
    // gets min(100, -80), and max then brings it back to 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

ScreenRect MovedInside(ScreenRect frame, const ScreenRect& area)
{
    frame.left = Clamped(frame.left, frame.width, area.left, area.width);
    frame.top = Clamped(frame.top, frame.height, area.top, area.height);
    return frame;
}

ScreenRect FittedInside(ScreenRect frame, const ScreenRect& area)
{
    frame.width = std::min(frame.width, area.width);
    frame.height = std::min(frame.height, area.height);
    return MovedInside(frame, area);
}

bool TitleBarInReach(const ScreenRect& frame, int titleBarHeight, const std::vector<ScreenRect>& areas)
{
    return std::any_of(areas.begin(), areas.end(), [&](const ScreenRect& area) {
        // This is negative when the frame and the area lie apart, so the width test below fails
        // then.
        const int shownWidth =
            std::min(frame.left + frame.width, area.left + area.width) - std::max(frame.left, area.left);
        const bool fullHeight = frame.top >= area.top && frame.top + titleBarHeight <= area.top + area.height;
        return fullHeight && shownWidth >= titleBarHeight;
    });
}

} // namespace fendrel
