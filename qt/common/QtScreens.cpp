/*
 * Reads the desktop's working areas from Qt, in device-independent pixels, and hands them on as
 * ScreenRect values made of left, top, width and height.
 */
#include "qt/common/QtScreens.h"

#include <QGuiApplication>
#include <QScreen>

namespace fendrel {

ScreenRect ToScreenRect(const QRect& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

ScreenRect PrimaryAvailableArea() { return ToScreenRect(QGuiApplication::primaryScreen()->availableGeometry()); }

std::vector<ScreenRect> AvailableAreas()
{
    std::vector<ScreenRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back(ToScreenRect(screen->availableGeometry()));
    return areas;
}

} // namespace fendrel
