/*
 * Waits for a window's first paint event, then prints one line of figures and quits. The filter
 * only queues Report on a zero timer, so nothing is printed until an event loop runs after
 * ReportWhenShown.
 */
#include "bench/startup/ProbeReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

void Report()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The benchmark subtracts its own reading of this clock, taken before the start, from the
    // first number.
    std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::quit();
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Reported from the event loop, so the paint that triggers it has finished.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, &Report);
        }
        // False passes the event on, so the window still paints.
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

// As the filter's parent, the window deletes it.
void ReportWhenShown(QWidget& window) { window.installEventFilter(new FirstPaint(&window)); }
