#pragma once

#include <windows.h>

#include <string>

// The one border between the windows' texts and the program's: UTF-8 on both sides, as the
// manifest makes it the process's code page, so nothing is converted and no letter lost.
namespace fendrel::win32 {

inline std::string TextOf(HWND control)
{
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline void SetText(HWND control, const std::string& text) { SetWindowTextA(control, text.c_str()); }

// A path too long for its field shows its end, where the file name is: a field given a text shows
// its start.
inline void SetPathText(HWND field, const std::string& path)
{
    SetText(field, path);
    const auto end = static_cast<WPARAM>(GetWindowTextLengthA(field));
    SendMessageA(field, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageA(field, EM_SCROLLCARET, 0, 0);
}

inline bool IsTicked(HWND box) { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

inline void SetTicked(HWND box, bool on) { SendMessageA(box, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

} // namespace fendrel::win32
