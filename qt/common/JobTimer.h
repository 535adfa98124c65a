#pragma once

#include "jobs/JobWatch.h"

#include <QTimer>

namespace fendrel {

// Drives the job watch from the event loop while jobs run.
class JobTimer {
public:
    explicit JobTimer(JobWatch& watch);

private:
    JobWatch& watch_;
    QTimer timer_;
};

} // namespace fendrel
