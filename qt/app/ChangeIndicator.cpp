#include "qt/app/ChangeIndicator.h"

#include <QTimer>
#include <QWidget>

namespace fendrel {

ChangeIndicator::ChangeIndicator(QTimer& timer, QWidget& arrow) : timer_(timer), arrow_(arrow) {}

void ChangeIndicator::Start()
{
    if (!timer_.isActive())
        timer_.start();
}

void ChangeIndicator::Tick() { arrow_.setVisible(arrow_.isHidden()); }

void ChangeIndicator::StopTimer() { timer_.stop(); }

void ChangeIndicator::SwitchOff()
{
    timer_.stop();
    arrow_.hide();
}

} // namespace fendrel
