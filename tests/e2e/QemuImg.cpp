/*
 * Runs QEMU's command-line tools to their end and turns exit codes and JSON output into plain
 * answers for the tests. The image checks and the general tool call share one blocking helper, in
 * which -1 covers a tool that failed to start, crashed or overran its minute. Polling is separate:
 * it keeps the Qt event loop turning until a condition holds.
 */
#include "tests/e2e/QemuImg.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <chrono>
#include <thread>

namespace fendrel::test {

namespace {

struct Finished {
    int exitCode = -1; // -1 when the tool did not run to its end
    QByteArray output;
};

Finished Run(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start("/usr/bin/" + program, arguments);
    if (!tool.waitForFinished(60'000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return {tool.exitCode(), tool.readAllStandardOutput()};
}

} // namespace

std::optional<ImageInfo> QemuImgInfo(const std::string& path)
{
    // -U reads the image even while a running qemu-img still holds it.
    const Finished run = Run("qemu-img", {"info", "-U", "--output=json", QString::fromStdString(path)});
    if (run.exitCode != 0)
        return std::nullopt;
    const QJsonObject info = QJsonDocument::fromJson(run.output).object();
    // JSON numbers arrive as doubles, exact up to 2^53, so a 64 MiB image gives exactly 67108864.
    return ImageInfo{info.value("format").toString().toStdString(),
                     static_cast<std::int64_t>(info.value("virtual-size").toDouble())};
}

bool QemuImgSameContents(const std::string& first, const std::string& second)
{
    return RunQemuTool("qemu-img", {"compare", "-U", QString::fromStdString(first), QString::fromStdString(second)}) ==
           0;
}

int RunQemuTool(const QString& program, const QStringList& arguments) { return Run(program, arguments).exitCode; }

bool Eventually(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The condition is tested before the deadline, so one that comes true during the last sleep
    // still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

} // namespace fendrel::test
