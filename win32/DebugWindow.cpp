/*
 * Shows a running log in a tool window that hides rather than closes. print brings the window up
 * if needed and then writes, while Note writes without showing it; both reach the edit control
 * through Append, which adds a separator after each text. Hiding keeps the log's text, so it is
 * there again when the window next appears. Only the Clear button and an empty text given to print
 * discard what was logged.
 */
#include "DebugWindow.h"

#include "ControlIds.h"
#include "ControlKinds.h"
#include "ScreenFit.h"

namespace fendrel::win32 {

namespace ids = controls::Dbg;

// The brush belongs to the system, as GetSysColorBrush hands out shared ones, so it must not be
// deleted.
DebugWindow::DebugWindow(Pictures& pictures, HWND owner)
    : Window(pictures),
      logBackground_(GetSysColorBrush(COLOR_WINDOWTEXT))
{
    Create({controls::DebugWindowClass,
            "Debug Window",
            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
            WS_EX_TOOLWINDOW,
            {702, 233},
            COLOR_BTNFACE},
           owner);
    ControlSet& c = Controls();
    c.Add({.id = ids::Memo1,
           .className = "EDIT",
           .style = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER,
           .place = {15, 7, 657, 183},
           .font = {Face::BoldSans, 13}});
    c.Add(kinds::Button(ids::Button2, "Clear", {480, 200, 87, 26}));
    c.Add(kinds::Button(ids::Button1, "Close", {584, 200, 87, 26}));
    c.Add(kinds::CheckBox(ids::ChkStop, "Stop-Assert", {16, 200, 105, 19}));
    c.SetTabOrder({ids::Button1, ids::Memo1, ids::Button2, ids::ChkStop});
    SendMessageA(Control(ids::Memo1), EM_SETLIMITTEXT, 0, 0); // the log has no length limit
    FitToDpi();
}

void DebugWindow::print(const std::string& text)
{
    // Placed only when hidden, so a visible window stays where the user moved it. SW_SHOWNA shows
    // it without activating it, and typing in another window is not interrupted.
    if (!IsShown()) {
        PlaceOnPrimaryScreen();
        ShowWindow(Handle(), SW_SHOWNA);
    }
    // An empty text replaces the whole log with the word "empty"; other texts are added at the
    // end.
    if (text.empty())
        SetWindowTextA(Control(ids::Memo1), (std::string("empty") + Separator).c_str());
    else
        Append(text);
}

void DebugWindow::Note(const std::string& text) { Append(text); }

// At the end of the log, which scrolls to it.
void DebugWindow::Append(const std::string& text)
{
    HWND log = Control(ids::Memo1);
    const int end = GetWindowTextLengthA(log);
    // Start and end are both the text length, so nothing is selected and the replacement that
    // follows inserts at the end. Its FALSE keeps the insertion out of the undo buffer.
    SendMessageA(log, EM_SETSEL, end, end);
    SendMessageA(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>((text + Separator).c_str()));
    SendMessageA(log, EM_SCROLLCARET, 0, 0);
}

// In the lower part of the primary screen, left of its vertical centre line; moved just enough
// to lie inside the screen's working area where the screen is too narrow for that.
void DebugWindow::PlaceOnPrimaryScreen()
{
    RECT frame{};
    GetWindowRect(Handle(), &frame);
    RECT client{};
    GetClientRect(Handle(), &client);
    // The position is reckoned from the client size, the extent from the outer frame. On a 1920 by
    // 1080 screen with a 702 by 233 client area and a margin of 80 pixels, left is 960 - 702 = 258
    // and top is 1080 - 233 - 80 = 767.
    const ScreenRect placed{GetSystemMetrics(SM_CXSCREEN) / 2 - client.right,
                            GetSystemMetrics(SM_CYSCREEN) - client.bottom - Scale(80), frame.right - frame.left,
                            frame.bottom - frame.top};
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const ScreenRect inside =
        MovedInside(placed, {work.left, work.top, work.right - work.left, work.bottom - work.top});
    SetWindowPos(Handle(), nullptr, inside.left, inside.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DebugWindow::OnCommand(int id, int code)
{
    if (code != BN_CLICKED)
        return;
    if (id == ids::Button1)
        ShowWindow(Handle(), SW_HIDE);
    else if (id == ids::Button2)
        SetWindowTextA(Control(ids::Memo1), "");
}

LRESULT DebugWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Answered here because the default handling would destroy the window and the log with it.
    if (message == WM_CLOSE) {
        ShowWindow(Handle(), SW_HIDE);
        return 0;
    }
    return Window::OnMessage(message, wParam, lParam);
}

// Olive bold text on the window-text colour (black in the usual schemes).
HBRUSH DebugWindow::OnControlColour(HDC dc, HWND, int id)
{
    // A null brush tells Window::OnMessage to use the default colours for the other controls.
    if (id != ids::Memo1)
        return nullptr;
    SetTextColor(dc, RGB(128, 128, 0));
    // This colours the cells behind the letters and the returned brush fills the rest, so both
    // must be the same colour.
    SetBkColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return logBackground_;
}

} // namespace fendrel::win32
