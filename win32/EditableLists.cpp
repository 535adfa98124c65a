/*
 * Adjusts combo boxes when they lose focus or open. HandleListNotice receives a control and its
 * notice code, lets other controls and codes pass, and either scrolls the edit part back to its
 * start or widens the drop-down to its longest entry. The width is measured afresh at each
 * opening, so nothing is remembered between calls.
 */
#include "EditableLists.h"

#include <algorithm>
#include <string>

namespace fendrel::win32 {

namespace {

constexpr int EntryMargin = 3; // design pixels between an entry's text and each side of the drop-down

bool IsList(HWND control)
{
    // "ComboBox" and its terminator fit easily; a longer class name is cut short and still does
    // not match.
    char type[16] = {};
    GetClassNameA(control, type, sizeof type);
    return lstrcmpiA(type, "ComboBox") == 0;
}

void ShowStart(HWND list)
{
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (!GetComboBoxInfo(list, &parts) || !parts.hwndItem)
        return;
    SendMessageA(parts.hwndItem, EM_SETSEL, 0, 0);
    SendMessageA(parts.hwndItem, EM_SCROLLCARET, 0, 0);
}

int WidestEntry(HWND list)
{
    HDC dc = GetDC(list);
    // A fresh DC holds the system font, so the list's own font is selected for measuring and the
    // old one put back before release.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
    int widest = 0;
    const auto count = SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (WPARAM index = 0; static_cast<LRESULT>(index) < count; ++index) {
        const auto length = SendMessageA(list, CB_GETLBTEXTLEN, index, 0);
        // Skips empty entries and the negative CB_ERR.
        if (length <= 0)
            continue;
        // CB_GETLBTEXT also writes a terminator, hence one character more than the length.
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
    // At 96 DPI with a 2-pixel edge, a widest entry of 200 gives 200 + 2 * (3 + 2) = 210. At 144
    // DPI the margin of 3 becomes 4.5, which MulDiv rounds to 5.
    int width = WidestEntry(list) +
                2 * (MulDiv(EntryMargin, static_cast<int>(dpi), 96) + GetSystemMetricsForDpi(SM_CXEDGE, dpi));
    // With more entries than can show at once a scroll bar appears and takes its width from the
    // text.
    if (SendMessageA(list, CB_GETCOUNT, 0, 0) > SendMessageA(list, CB_GETMINVISIBLE, 0, 0))
        width += GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
    SendMessageA(list, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

} // namespace

void HandleListNotice(HWND control, int code)
{
    // Notice codes are shared between control kinds: BN_KILLFOCUS has the same number as
    // CBN_DROPDOWN. The code alone therefore does not prove that a list sent it.
    if ((code != CBN_KILLFOCUS && code != CBN_DROPDOWN) || !control || !IsList(control))
        return;
    if (code == CBN_KILLFOCUS)
        ShowStart(control);
    else
        FitDropDownToEntries(control);
}

} // namespace fendrel::win32
