/*
 * Blinks the arrow on timer ticks and ties the button's accessible description to the timer: set
 * when it starts, cleared when it stops.
 */
#include "qt/app/ChangeIndicator.h"

#include "flows/AccessibleNames.h"

#include <QTimer>
#include <QWidget>

namespace fendrel {

ChangeIndicator::ChangeIndicator(QTimer& timer, QWidget& arrow, QWidget& saveConfig)
    : timer_(timer),
      arrow_(arrow),
      saveConfig_(saveConfig)
{
}

void ChangeIndicator::Start()
{
    if (timer_.isActive())
        return;
    timer_.start();
    saveConfig_.setAccessibleDescription(AccessibleNames::Form1::UnsavedChanges);
}

// isHidden asks for the arrow's own flag, so the flip works even while its window is not shown.
void ChangeIndicator::Tick() { arrow_.setVisible(arrow_.isHidden()); }

void ChangeIndicator::StopTimer()
{
    timer_.stop();
    saveConfig_.setAccessibleDescription({});
}

void ChangeIndicator::SwitchOff()
{
    StopTimer();
    arrow_.hide();
}

} // namespace fendrel
