/*
 * Blinks an arrow by a window timer and keeps the save button's accessible description in step
 * with it.
 */
#include "win32/app/ChangeIndicator.h"

#include "flows/AccessibleNames.h"
#include "win32/common/AccessibleControl.h"

namespace fendrel::win32 {

ChangeIndicator::ChangeIndicator(HWND window, HWND arrow, HWND saveConfig)
    : window_(window),
      arrow_(arrow),
      saveConfig_(saveConfig)
{
}

void ChangeIndicator::Start()
{
    if (running_)
        return;
    // Setting a timer that already runs would restart its interval, so Start returns early while
    // running_ is true.
    SetTimer(window_, TimerId, Interval, nullptr);
    running_ = true;
    SetAccessibleDescription(saveConfig_, AccessibleNames::Form1::UnsavedChanges);
}

// SW_SHOWNA leaves the active window as it is.
void ChangeIndicator::Tick() { ShowWindow(arrow_, IsWindowVisible(arrow_) ? SW_HIDE : SW_SHOWNA); }

void ChangeIndicator::StopTimer()
{
    KillTimer(window_, TimerId);
    running_ = false;
    SetAccessibleDescription(saveConfig_, "");
}

void ChangeIndicator::SwitchOff()
{
    StopTimer();
    ShowWindow(arrow_, SW_HIDE);
}

} // namespace fendrel::win32
