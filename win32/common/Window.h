#pragma once

#include "win32/common/ControlSet.h"
#include "win32/common/Pictures.h"

#include <windows.h>

#include <memory>
#include <string>

namespace fendrel::win32 {

// How a window looks from outside: its class, title, frame, and client size in design pixels.
struct WindowFrame {
    const char* className;
    std::string title;
    DWORD style;
    DWORD exStyle;
    SIZE client;
    int backgroundColour; // a system colour index (COLOR_BTNFACE, COLOR_WINDOW...)
};

// One of the program's windows: made once, living for the whole run, sized for the DPI of the
// monitor it is on and laid out again when that changes.
class Window {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return handle_; }
    bool IsShown() const { return IsWindowVisible(handle_); }

protected:
    explicit Window(Pictures& pictures);

    void Create(const WindowFrame& frame, HWND owner);
    // After the controls are made: sizes the window and places the controls for its DPI.
    void FitToDpi();
    void CentreOnDesktop();
    // The client area as designed and the frame around it, at the window's DPI.
    SIZE DesignClientSize() const { return {Scale(client_.cx), Scale(client_.cy)}; }
    SIZE DesignFrameSize() const { return FrameSizeFor(controls_->Dpi()); }

    ControlSet& Controls() { return *controls_; }
    // The control that gets the focus when the window next becomes active.
    void FocusWhenActive(HWND control) { lastFocus_ = control; }
    HWND Control(int id) const { return GetDlgItem(handle_, id); }
    int Scale(int design) const { return controls_->Scale(design); }

    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnCommand(int id, int code) = 0;
    // The brush behind a control's text, or nullptr for the system's.
    virtual HBRUSH OnControlColour(HDC dc, HWND control, int id);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void ApplyDpi(UINT dpi);
    SIZE FrameSizeFor(UINT dpi) const;
    void MoveFocus(WPARAM target, LPARAM byHandle);
    void RememberFocus();
    bool RestoreFocus();

    Pictures& pictures_;
    HWND handle_ = nullptr;
    DWORD style_ = 0;
    DWORD exStyle_ = 0;
    SIZE client_{};
    std::unique_ptr<ControlSet> controls_;
    HWND lastFocus_ = nullptr; // the control that had the focus when the window was last active
};

} // namespace fendrel::win32
