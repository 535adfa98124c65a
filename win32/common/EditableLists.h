#pragma once

#include <windows.h>

namespace fendrel::win32 {

// What every window's editable lists do beyond the system's. A text too long for its box shows its
// start unless the user is at work in it: while the list has no focus, and when the focus arrives
// or the drop-down closes with the whole text selected (by Tab, as the window opens, after a pick);
// a box left to itself shows the end it last reached, where a list's text has its least telling
// part. The drop-down opens as wide as the longest entry.
//
// Takes every message of a window that holds lists; true when the message was the lists' own and
// is done with (their notices are left for the window to see as well).
bool HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam);

} // namespace fendrel::win32
