#pragma once

#include "flows/ScreenFit.h"
#include "jobs/DebugLog.h"
#include "win32/common/Window.h"

namespace fendrel::win32 {

// The debug window: the command lines the program starts, one per line. Hidden until the first
// print after it was closed; closing only hides it and keeps the log.
class DebugWindow : public Window, public DebugLog {
public:
    DebugWindow(Pictures& pictures, HWND owner);

    void print(const std::string& text) override;
    void Note(const std::string& text) override;

    static constexpr const char* Separator = "\r\n";

private:
    void OnCommand(int id, int code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnControlColour(HDC dc, HWND control, int id) override;
    void PlaceOnPrimaryScreen();
    void PlaceInside(POINT topLeft, const ScreenRect& area);
    void Append(const std::string& text);

    HBRUSH logBackground_;
};

} // namespace fendrel::win32
