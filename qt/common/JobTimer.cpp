/*
 * Polls the job watch at a fixed interval, from its Started callback until a poll leaves it no
 * longer busy.
 */
#include "qt/common/JobTimer.h"

namespace fendrel {

JobTimer::JobTimer(JobWatch& watch) : watch_(watch)
{
    timer_.setInterval(JobWatch::PollInterval);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        watch_.Poll();
        if (!watch_.Busy())
            timer_.stop();
    });
    watch_.Started = [this] { timer_.start(); };
}

} // namespace fendrel
