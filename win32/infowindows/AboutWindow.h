#pragma once

#include "win32/common/Window.h"

namespace fendrel::win32 {

// The About window: the banner, our web address, and the OK ball that closes it. Shown modally.
class AboutWindow : public Window {
public:
    AboutWindow(Pictures& pictures, HWND owner);

    void ShowModal(HWND owner);

    static constexpr const char* WebAddress = "fendrel.example.org";

private:
    void OnCommand(int id, int code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnControlColour(HDC dc, HWND control, int id) override;

    bool open_ = false;
};

} // namespace fendrel::win32
