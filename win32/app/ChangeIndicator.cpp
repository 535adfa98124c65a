#include "win32/app/ChangeIndicator.h"

namespace fendrel::win32 {

ChangeIndicator::ChangeIndicator(HWND window, HWND arrow) : window_(window), arrow_(arrow) {}

void ChangeIndicator::Start()
{
    if (running_)
        return;
    SetTimer(window_, TimerId, Interval, nullptr);
    running_ = true;
}

void ChangeIndicator::Tick() { ShowWindow(arrow_, IsWindowVisible(arrow_) ? SW_HIDE : SW_SHOWNA); }

void ChangeIndicator::StopTimer()
{
    KillTimer(window_, TimerId);
    running_ = false;
}

void ChangeIndicator::SwitchOff()
{
    StopTimer();
    ShowWindow(arrow_, SW_HIDE);
}

} // namespace fendrel::win32
