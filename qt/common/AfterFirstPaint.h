#pragma once

#include <QWidget>

#include <functional>

namespace fendrel {

// Runs work from the event loop once window has first been painted: what the user need not see
// before the window shows waits until it has.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

} // namespace fendrel
