/*
 * Runs work once after a window's first paint: an event filter waits for the paint event, queues
 * the work on the event loop and removes itself.
 */
#include "qt/common/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>

#include <utility>

namespace fendrel {

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint under way, the controls' included, finishes first.
            QTimer::singleShot(0, parent(), std::move(work_));
            // Deferred, because this object's own eventFilter is still running.
            deleteLater();
        }
        // False lets the event, the paint included, go on to the window.
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work)
{
    window.installEventFilter(new FirstPaintWatch(window, std::move(work)));
}

} // namespace fendrel
