#include "GuiTest.h"

#include <QDeadlineTimer>
#include <QThread>

namespace fendrel::test {

QApplication& Application()
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fendrel-gui-test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals may already be gone when static objects are, at exit.
    static auto* application = new QApplication(argc, argv);
    // Windows come and go within single tests; the test program decides when it ends.
    application->setQuitOnLastWindowClosed(false);
    return *application;
}

bool RunEventsUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer limit(std::chrono::seconds(120));
    while (!condition()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

} // namespace fendrel::test
