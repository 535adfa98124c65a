#pragma once

#include "flows/ScreenFit.h"

#include <QRect>

#include <vector>

namespace fendrel {

ScreenRect ToScreenRect(const QRect& rect);

// What the desktop leaves to windows (without panels and docks): of the primary screen, of every screen.
ScreenRect PrimaryAvailableArea();
std::vector<ScreenRect> AvailableAreas();

} // namespace fendrel
