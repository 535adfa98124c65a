/*
 * Ties a system window to a C++ object and gives the program's windows their shared behaviour: DPI
 * sizing, focus and painting. Create passes the object through CreateWindowEx, Procedure stores it
 * in the window on WM_NCCREATE, and from then on messages go to the virtual OnMessage, where a
 * derived class may act first and hand the rest down. A derived class calls Create, adds its
 * controls and then calls FitToDpi, which needs the control set that Create makes.
 */
#include "win32/common/Window.h"

#include "win32/common/EditableLists.h"

namespace fendrel::win32 {

Window::Window(Pictures& pictures) : pictures_(pictures) {}

Window::~Window()
{
    if (handle_) {
        // Cut the link first: DestroyWindow sends messages, and by now the derived part is gone,
        // so OnMessage must not reach its overrides.
        SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

void Window::Create(const WindowFrame& frame, HWND owner)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA type{};
    // A class is registered once for its name, so further windows of that class share the first
    // one's background and icon.
    if (!GetClassInfoExA(instance, frame.className, &type)) {
        type.cbSize = sizeof type;
        type.lpfnWndProc = Procedure;
        type.hInstance = instance;
        type.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
        type.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW
        type.hbrBackground = GetSysColorBrush(frame.backgroundColour);
        type.lpszClassName = frame.className;
        RegisterClassExA(&type);
    }
    style_ = frame.style;
    exStyle_ = frame.exStyle;
    client_ = frame.client;
    // The handle is known from WM_NCCREATE on; a window that failed after it is gone again.
    handle_ = CreateWindowExA(frame.exStyle, frame.className, frame.title.c_str(), frame.style, CW_USEDEFAULT,
                              CW_USEDEFAULT, frame.client.cx, frame.client.cy, owner, nullptr, instance, this);
    // Made only after the window exists. Messages that arrive during CreateWindowEx find no
    // control set yet, which is why OnMessage tests for it before drawing.
    controls_ = std::make_unique<ControlSet>(handle_, pictures_);
}

void Window::FitToDpi() { ApplyDpi(GetDpiForWindow(handle_)); }

void Window::ApplyDpi(UINT dpi)
{
    const SIZE frame = FrameSizeFor(dpi);
    SetWindowPos(handle_, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    controls_->ApplyDpi(dpi);
}

// Works from the design size each time, so moving between monitors adds up no rounding. A 500x109
// client at 144 DPI becomes 750x164, and the frame for that DPI is then put around it.
SIZE Window::FrameSizeFor(UINT dpi) const
{
    RECT frame{0, 0, MulDiv(client_.cx, static_cast<int>(dpi), 96), MulDiv(client_.cy, static_cast<int>(dpi), 96)};
    AdjustWindowRectExForDpi(&frame, style_, FALSE, exStyle_, dpi);
    // The adjusted rectangle starts at negative coordinates, so the size is the difference of its
    // edges.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Window::CentreOnDesktop()
{
    RECT desktop{};
    // The work area leaves out the taskbar. In one of 1920x1040 a 500x200 window lands at 710,
    // 420.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
    RECT frame{};
    GetWindowRect(handle_, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(handle_, nullptr, desktop.left + (desktop.right - desktop.left - width) / 2,
                 desktop.top + (desktop.bottom - desktop.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// As a dialog does when a control asks for it (a multi-line edit on Tab): to the control given by
// its handle, or to the next or previous tab stop; an edit's text is selected, ready to be typed over.
void Window::MoveFocus(WPARAM target, LPARAM byHandle)
{
    // A nonzero low word means that the target is a window handle; otherwise the target is a
    // direction, zero for the next stop and anything else for the previous.
    HWND next = LOWORD(byHandle) ? reinterpret_cast<HWND>(target)
                                 : GetNextDlgTabItem(handle_, GetFocus(), static_cast<BOOL>(target != 0));
    if (!next)
        return;
    if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageA(next, EM_SETSEL, 0, -1);
    SetFocus(next);
}

// When another window (a modal one, a file dialog) has had the focus, it goes back to the control
// that had it, as in a dialog; left to the system, it would stay on the window, where no key acts.
void Window::RememberFocus()
{
    // Focus that is nowhere or in another window leaves the earlier memory as it was.
    if (HWND focus = GetFocus(); focus && IsChild(handle_, focus))
        lastFocus_ = focus;
}

bool Window::RestoreFocus()
{
    // The remembered control may have been destroyed, disabled or hidden since. The first tab stop
    // then takes its place.
    if (!lastFocus_ || !IsChild(handle_, lastFocus_) || !IsWindowEnabled(lastFocus_) || !IsWindowVisible(lastFocus_))
        lastFocus_ = GetNextDlgTabItem(handle_, nullptr, FALSE);
    if (!lastFocus_)
        return false;
    SetFocus(lastFocus_);
    return true;
}

// With nullptr, OnMessage lets the system choose the colours.
HBRUSH Window::OnControlColour(HDC, HWND, int) { return nullptr; }

LRESULT Window::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(handle_, message, wParam, lParam);
}

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (HandleListMessage(message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_DRAWITEM:
        if (controls_ && controls_->Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
            return TRUE;
        break;
    case WM_ERASEBKGND:
        if (controls_) {
            controls_->PaintBackground(reinterpret_cast<HDC>(wParam), handle_);
            // Tells the system that the background is done, so the class brush is not painted over
            // it.
            return 1;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN: {
        auto* control = reinterpret_cast<HWND>(lParam);
        if (HBRUSH brush = OnControlColour(reinterpret_cast<HDC>(wParam), control, GetDlgCtrlID(control)))
            return reinterpret_cast<LRESULT>(brush);
        break;
    }
    case WM_NEXTDLGCTL: MoveFocus(wParam, lParam); return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            RememberFocus();
        else if (!HIWORD(wParam) && RestoreFocus()) // not while minimised
            return 0;
        break;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // Only the position is taken from the suggested rectangle; ApplyDpi works out the size
        // from the design.
        SetWindowPos(handle_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ApplyDpi(HIWORD(wParam));
        return 0;
    }
    }
    return Default(message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        // Set here because OnMessage and Default need the handle before CreateWindowEx returns.
        self->handle_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (auto* self = reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA)))
        return self->OnMessage(message, wParam, lParam);
    // Messages that come before WM_NCCREATE, or after the destructor has cut the link, have no
    // object to go to.
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace fendrel::win32
