#pragma once

#include "win32/common/ControlSet.h"

namespace fendrel::win32 {

// The unit the resize amount starts in.
inline constexpr const char* FirstResizeUnit = "MB";

// Builds every control of the main window at its design place with its design value, named for
// screen readers. Every control is a child of the window with its control ID, which is how the
// tests find them.
void BuildMainWindowControls(ControlSet& controls);
// The tab order, which only a user needs: set once the window has been painted.
void ArrangeMainWindowTabOrder(ControlSet& controls);

} // namespace fendrel::win32
