#include "win32/infowindows/DebugWindow.h"

#include "flows/AccessibleNames.h"
#include "win32/common/ControlKinds.h"
#include "win32/ids/ControlIds.h"

namespace fendrel::win32 {

namespace ids = controls::Dbg;
namespace names = AccessibleNames::Dbg;

namespace {

ScreenRect ToScreenRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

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
    c.SetNames({{ids::Memo1, names::Memo1},
                {ids::Button2, names::Button2},
                {ids::Button1, names::Button1},
                {ids::ChkStop, names::ChkStop}});
    SendMessageA(Control(ids::Memo1), EM_SETLIMITTEXT, 0, 0); // the log has no length limit
    FitToDpi();
}

void DebugWindow::print(const std::string& text)
{
    if (!IsShown()) {
        PlaceOnPrimaryScreen();
        ShowWindow(Handle(), SW_SHOWNA);
    }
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
    SendMessageA(log, EM_SETSEL, end, end);
    SendMessageA(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>((text + Separator).c_str()));
    SendMessageA(log, EM_SCROLLCARET, 0, 0);
}

// In the lower part of the primary screen, left of its vertical centre line, as far as the
// screen's working area allows.
void DebugWindow::PlaceOnPrimaryScreen()
{
    const SIZE client = DesignClientSize();
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    PlaceInside({GetSystemMetrics(SM_CXSCREEN) / 2 - client.cx, GetSystemMetrics(SM_CYSCREEN) - client.cy - Scale(80)},
                ToScreenRect(work));
}

// At its designed size for its DPI where the area holds it, else shrunk to the area: the log
// takes the loss, the controls below it keep to the window's edges.
void DebugWindow::PlaceInside(POINT topLeft, const ScreenRect& area)
{
    const SIZE frame = DesignFrameSize();
    const ScreenRect fitted = FittedInside({topLeft.x, topLeft.y, frame.cx, frame.cy}, area);
    SetWindowPos(Handle(), nullptr, fitted.left, fitted.top, fitted.width, fitted.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const SIZE lost{frame.cx - fitted.width, frame.cy - fitted.height};
    ControlSet& c = Controls();
    c.PlaceAdjusted(ids::Memo1, {}, {-lost.cx, -lost.cy});
    c.PlaceAdjusted(ids::Button2, {-lost.cx, -lost.cy}, {});
    c.PlaceAdjusted(ids::Button1, {-lost.cx, -lost.cy}, {});
    c.PlaceAdjusted(ids::ChkStop, {0, -lost.cy}, {});
}

void DebugWindow::OnCommand(int id, int code)
{
    // Esc comes as Cancel and closes the window, as Close does.
    if (id == IDCANCEL || (id == ids::Button1 && code == BN_CLICKED))
        ShowWindow(Handle(), SW_HIDE);
    else if (id == ids::Button2 && code == BN_CLICKED)
        SetWindowTextA(Control(ids::Memo1), "");
}

LRESULT DebugWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        ShowWindow(Handle(), SW_HIDE);
        return 0;
    }
    const LRESULT result = Window::OnMessage(message, wParam, lParam);
    if (message == WM_DPICHANGED) { // on another screen: sized anew for it, and fitted into it
        MONITORINFO screen{};
        screen.cbSize = sizeof screen;
        GetMonitorInfoA(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &screen);
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        PlaceInside({suggested->left, suggested->top}, ToScreenRect(screen.rcWork));
    }
    return result;
}

// Olive bold text on the window-text colour (black in the usual schemes).
HBRUSH DebugWindow::OnControlColour(HDC dc, HWND, int id)
{
    if (id != ids::Memo1)
        return nullptr;
    SetTextColor(dc, RGB(128, 128, 0));
    SetBkColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return logBackground_;
}

} // namespace fendrel::win32
