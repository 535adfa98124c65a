/*
 * Ties one native window to one C++ object and gives derived windows their common behaviour.
 * Create registers the window class when needed, makes the window and then its ControlSet;
 * Procedure finds the object through the window's user data and passes messages to the virtual
 * OnMessage. Sizes are kept in 96 DPI design units and scaled by ApplyDpi, both at the first fit
 * and when the DPI changes. Derived classes call Create before anything that uses the handle or
 * the controls.
 */
#include "Window.h"

#include "EditableLists.h"

namespace fendrel::win32 {

Window::Window(Pictures& pictures) : pictures_(pictures) {}

Window::~Window()
{
    if (handle_) {
        // Destroying the window sends more messages. With the pointer cleared they go to
        // DefWindowProcA, not to an object whose derived part is already gone.
        SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

void Window::Create(const WindowFrame& frame, HWND owner)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA type{};
    // A class name can be registered once per module, so a second window with the same name reuses
    // the first registration.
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
    // Messages sent during CreateWindowExA arrive while controls_ is still null, which is why
    // OnMessage tests it before drawing.
    controls_ = std::make_unique<ControlSet>(handle_, pictures_);
}

void Window::FitToDpi() { ApplyDpi(GetDpiForWindow(handle_)); }

void Window::ApplyDpi(UINT dpi)
{
    // A 500 by 109 client area at 144 DPI becomes 750 by 164, as 163.5 rounds up.
    RECT frame{0, 0, MulDiv(client_.cx, static_cast<int>(dpi), 96), MulDiv(client_.cy, static_cast<int>(dpi), 96)};
    AdjustWindowRectExForDpi(&frame, style_, FALSE, exStyle_, dpi);
    // The adjusted rectangle starts at negative coordinates, so the outer size is the difference
    // of its edges, not right and bottom alone.
    SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    controls_->ApplyDpi(dpi);
}

void Window::CentreOnDesktop()
{
    RECT desktop{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
    RECT frame{};
    GetWindowRect(handle_, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // In a work area from 0 to 1920, a frame 510 wide lands at (1920 - 510) / 2 = 705. Adding the
    // area's left and top keeps it clear of a taskbar docked there.
    SetWindowPos(handle_, nullptr, desktop.left + (desktop.right - desktop.left - width) / 2,
                 desktop.top + (desktop.bottom - desktop.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH Window::OnControlColour(HDC, HWND, int) { return nullptr; }

LRESULT Window::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(handle_, message, wParam, lParam);
}

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A message taken here ends here and does not reach OnCommand.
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
            return 1;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN: {
        auto* control = reinterpret_cast<HWND>(lParam);
        // Without a brush from the derived window the message falls through to the default
        // colours.
        if (HBRUSH brush = OnControlColour(reinterpret_cast<HDC>(wParam), control, GetDlgCtrlID(control)))
            return reinterpret_cast<LRESULT>(brush);
        break;
    }
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // Only the suggested position is used. ApplyDpi works the size out again from the design
        // size, so rounding does not add up over repeated changes.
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
    // The this pointer given to CreateWindowExA arrives here. Storing the handle now, before that
    // call returns, lets OnMessage and Default use handle_ during creation; messages that come
    // earlier find no object and take the default path.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (auto* self = reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA)))
        return self->OnMessage(message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace fendrel::win32
