#pragma once

#include <windows.h>

namespace fendrel::win32 {

// What every window's editable lists do beyond the system's: while a list has no focus, a text too
// long for its box shows its start (an edit box keeps showing the end that the typing reached),
// and the drop-down opens as wide as the longest entry. Takes any control's notice and acts only on
// the lists'.
void HandleListNotice(HWND control, int code);

} // namespace fendrel::win32
