#pragma once

#include <windows.h>

#include <string>

namespace fendrel::win32 {

// What screen readers read of a control: its name, and a description where it has one. The
// control answers their request for its accessible object (WM_GETOBJECT) with the system's own
// object for it, named and described as given here, so no label has to name it by its place. A
// list's text box takes the list's name. Screen readers watching are told of a change.
void SetAccessibleName(HWND control, const std::string& name);
void SetAccessibleDescription(HWND control, const std::string& description);

} // namespace fendrel::win32
