/*
 * Keeps a modal window running on a message loop of its own, nested inside the caller's. RunModal
 * disables the owner, then pumps messages until the caller's flag drops or a quit arrives. Each
 * message is offered to HandleWindowKeys first, and is translated and dispatched only if that did
 * not use it up.
 */
#include "win32/common/ModalLoop.h"

namespace fendrel::win32 {

namespace {

bool IsPushButton(HWND control)
{
    char type[16] = {};
    GetClassNameA(control, type, sizeof type);
    if (lstrcmpiA(type, "Button") != 0)
        return false;
    const LONG_PTR kind = GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW;
}

} // namespace

bool HandleWindowKeys(MSG& message)
{
    // A message posted to the thread has no window, so this gives null and the caller dispatches
    // it as usual.
    HWND window = GetAncestor(message.hwnd, GA_ROOT);
    if (!window)
        return false;
    HWND focus = GetFocus();
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && focus && IsChild(window, focus) &&
        IsPushButton(focus)) {
        // Sent as a click would be, so Enter reaches the same command handler; IsDialogMessage
        // would press the default button instead of the focused one.
        SendMessageA(GetParent(focus), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED),
                     reinterpret_cast<LPARAM>(focus));
        return true;
    }
    return IsDialogMessageA(window, &message);
}

void RunModal(HWND window, HWND owner, HWND focus, const bool& open)
{
    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(focus);
    MSG message{};
    bool quit = false;
    while (open) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            quit = true;
            break;
        }
        if (!HandleWindowKeys(message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    // The owner takes input again before the window goes, so it is the one that becomes active.
    EnableWindow(owner, TRUE);
    ShowWindow(window, SW_HIDE);
    SetActiveWindow(owner);
    if (quit)
        PostQuitMessage(static_cast<int>(message.wParam));
}

} // namespace fendrel::win32
