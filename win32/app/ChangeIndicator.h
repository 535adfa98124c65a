#pragma once

#include <windows.h>

namespace fendrel::win32 {

// The blinking arrow at the Save Config button that says tracked settings changed since the last
// save or launch. Its ticks come to the window as WM_TIMER with the indicator's timer ID. While it
// blinks, the Save Config button tells screen readers so in its description.
class ChangeIndicator {
public:
    static constexpr UINT_PTR TimerId = 1;
    static constexpr UINT Interval = 750; // milliseconds

    ChangeIndicator(HWND window, HWND arrow, HWND saveConfig);

    void Start();     // a tracked setting changed; a running blink keeps its rhythm
    void Tick();      // the arrow shows or hides
    void StopTimer(); // the arrow stays as it is
    void SwitchOff(); // the arrow goes away

private:
    HWND window_;
    HWND arrow_;
    HWND saveConfig_;
    bool running_ = false;
};

} // namespace fendrel::win32
