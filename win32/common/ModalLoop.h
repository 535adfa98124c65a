#pragma once

#include <windows.h>

namespace fendrel::win32 {

// Keyboard navigation inside our windows: Tab and Shift+Tab, arrows in a group, Space, and Enter,
// which presses the focused button. True when the message was handled so.
bool HandleWindowKeys(MSG& message);

// Shows the window over its owner, with the keyboard focus on `focus`, and returns when `open`
// goes false (the window ends it): the owner takes no input meanwhile. A request to quit is passed
// on to the outer loop.
void RunModal(HWND window, HWND owner, HWND focus, const bool& open);

} // namespace fendrel::win32
