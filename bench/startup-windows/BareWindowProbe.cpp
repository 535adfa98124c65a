// The floor: a bare window of the main window's size with as many controls of the same kinds,
// made plainly (the system's font, no pictures, no settings), shown and painted.
#include "bench/startup-windows/ProbeReport.h"

#include <windows.h>

#include <commctrl.h>

namespace {

struct Kind {
    const char* className;
    DWORD style;
    int count;
};

// The main window's controls by kind; its picture buttons and browse buttons are plain buttons here.
constexpr Kind Kinds[] = {
    {"STATIC", SS_LEFT, 15},                    // labels
    {"EDIT", ES_AUTOHSCROLL | WS_BORDER, 8},    // fields, options, amount
    {"COMBOBOX", CBS_DROPDOWN | WS_VSCROLL, 5}, // the lists
    {"BUTTON", BS_PUSHBUTTON, 19},              // push, browse and picture buttons
    {"BUTTON", BS_AUTOCHECKBOX, 6},             // the switches and Debug
    {"BUTTON", BS_AUTORADIOBUTTON, 2},          // Boot
    {"STATIC", SS_BLACKRECT, 2},                // the arrow and the bar
    {PROGRESS_CLASSA, 0, 1},
    {UPDOWN_CLASSA, 0, 1},
};

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    WNDCLASSA type{};
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = "BareWindow";
    RegisterClassA(&type);
    HWND window = CreateWindowExA(0, "BareWindow", "Bare", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 1, 1, 609, 480,
                                  nullptr, nullptr, instance, nullptr);
    int id = 100;
    int place = 0;
    for (const Kind& kind : Kinds)
        for (int i = 0; i < kind.count; ++i, ++id, ++place)
            CreateWindowExA(0, kind.className, "Text", WS_CHILD | WS_VISIBLE | kind.style, 10 + (place % 6) * 98,
                            10 + (place / 6) * 44, 90, 24, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            instance, nullptr);
    ReportFirstPaint(window);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
