#include "tests/support/GuiTest.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QThread>

#include <stdexcept>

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

bool UseScreens(const std::vector<QRect>& screens, int dpi)
{
    if (QCoreApplication::instance())
        throw std::logic_error("the screens are set before the application is made");
    QJsonArray list;
    for (const QRect& screen : screens)
        list.append(QJsonObject{{"name", QStringLiteral("screen%1").arg(list.size())},
                                {"x", screen.x()},
                                {"y", screen.y()},
                                {"width", screen.width()},
                                {"height", screen.height()},
                                {"logicalDpi", dpi}});
    // Read by the platform when the application is made, so it lives as long as the program.
    static QTemporaryFile config;
    if (!config.open() || config.write(QJsonDocument(QJsonObject{{"screens", list}}).toJson()) < 0 || !config.flush())
        throw std::runtime_error("cannot write the offscreen screens file");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    return true;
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
