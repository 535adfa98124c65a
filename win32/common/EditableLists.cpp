#include "win32/common/EditableLists.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace fendrel::win32 {

namespace {

constexpr int EntryMargin = 3; // design pixels between an entry's text and each side of the drop-down

// Posted to the list's window when the focus has come to a list or its drop-down has closed: by
// the time it arrives, the list and the dialog keys have made their selection.
UINT SelectionSettled()
{
    static const UINT message = RegisterWindowMessageA("Fendrel.ListSelectionSettled");
    return message;
}

bool IsList(HWND control)
{
    char type[16] = {};
    GetClassNameA(control, type, sizeof type);
    return lstrcmpiA(type, "ComboBox") == 0;
}

HWND TextBoxOf(HWND list)
{
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    return GetComboBoxInfo(list, &parts) ? parts.hwndItem : nullptr;
}

// The selection from..to, the caret at `to`, scrolled into view.
void Select(HWND textBox, int from, int to)
{
    SendMessageA(textBox, EM_SETSEL, static_cast<WPARAM>(from), to);
    SendMessageA(textBox, EM_SCROLLCARET, 0, 0);
}

void ShowStart(HWND list)
{
    if (HWND textBox = TextBoxOf(list))
        Select(textBox, 0, 0);
}

// The whole text stays selected, with the caret at its start.
void ShowStartOfWholeSelection(HWND list)
{
    HWND textBox = TextBoxOf(list);
    if (!textBox || GetFocus() != textBox)
        return;
    DWORD from = 0;
    DWORD to = 0;
    SendMessageA(textBox, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const int length = GetWindowTextLengthA(textBox);
    if (length > 0 && from == 0 && to == static_cast<DWORD>(length))
        Select(textBox, length, 0);
}

int WidestEntry(HWND list)
{
    HDC dc = GetDC(list);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
    int widest = 0;
    const auto count = SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (WPARAM index = 0; static_cast<LRESULT>(index) < count; ++index) {
        const auto length = SendMessageA(list, CB_GETLBTEXTLEN, index, 0);
        if (length <= 0)
            continue;
        std::string entry(static_cast<std::size_t>(length) + 1, '\0');
        SendMessageA(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()));
        SIZE extent{};
        GetTextExtentPoint32A(dc, entry.c_str(), static_cast<int>(length), &extent);
        widest = std::max(widest, static_cast<int>(extent.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    return widest;
}

// Measured as it opens, in the font and at the DPI the list has then; the system never makes a
// drop-down narrower than its box.
void FitDropDownToEntries(HWND list)
{
    const UINT dpi = GetDpiForWindow(list);
    int width = WidestEntry(list) +
                2 * (MulDiv(EntryMargin, static_cast<int>(dpi), 96) + GetSystemMetricsForDpi(SM_CXEDGE, dpi));
    if (SendMessageA(list, CB_GETCOUNT, 0, 0) > SendMessageA(list, CB_GETMINVISIBLE, 0, 0))
        width += GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
    SendMessageA(list, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

} // namespace

bool HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* control = reinterpret_cast<HWND>(lParam);
    if (message == SelectionSettled()) {
        ShowStartOfWholeSelection(control);
        return true;
    }
    if (message != WM_COMMAND || !control || !IsList(control))
        return false;
    switch (HIWORD(wParam)) {
    case CBN_SETFOCUS:
    case CBN_CLOSEUP: PostMessageA(GetParent(control), SelectionSettled(), 0, lParam); break;
    case CBN_KILLFOCUS: ShowStart(control); break;
    case CBN_DROPDOWN: FitDropDownToEntries(control); break;
    }
    return false;
}

} // namespace fendrel::win32
