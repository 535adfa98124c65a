#pragma once

#include <vector>

namespace fendrel {

// A rectangle on the desktop in pixels; screens left of or above the primary one have negative
// coordinates.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The frame moved just enough to lie inside the area; a frame larger than the area is aligned
// with the area's top-left corner, so its title bar stays in reach.
ScreenRect MovedInside(ScreenRect frame, const ScreenRect& area);

// The frame moved inside the area as above, first made as narrow or as low as the area where it
// is wider or taller: a window that cannot be resized by the user stays wholly in reach.
ScreenRect FittedInside(ScreenRect frame, const ScreenRect& area);

// Whether the user can still take hold of the frame's title bar (the top titleBarHeight pixels
// of the frame): some area holds its full height over at least as much width as it is high.
bool TitleBarInReach(const ScreenRect& frame, int titleBarHeight, const std::vector<ScreenRect>& areas);

} // namespace fendrel
