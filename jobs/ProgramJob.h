#pragma once

#include "DebugLog.h"
#include "JobOutput.h"
#include "Process.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class QTimer;

namespace fendrel {

// The outside programs as the windows run them; tests put their own in their place.
struct ProgramRunner {
    std::function<bool(const std::string& programPath)> Exists;
    std::function<std::unique_ptr<platform::WatchedProcess>(const std::string& commandLine,
                                                            const std::string& logPath)>
        Start;

    static ProgramRunner Native();
};

// A program that is not in the QEMU base folder; what() names the program and the folder.
class ProgramMissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One run of an outside program with its output in a log file of its own, watched from the event
// loop, which it never blocks. It reports once, Ended or LeftRunning, and then deletes itself; the
// program is never stopped by it.
class ProgramJob : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds PollInterval{100};

    // Starts the program that the command line names in folder, once it is found there. Throws
    // ProgramMissingError, with nothing started, or platform::StartProcessError. The job belongs
    // to owner.
    static ProgramJob& Start(const ProgramRunner& runner, const std::string& folder, const std::string& commandLine,
                             QObject& owner);

    // Watches only this long from the start; a program still running then is left alone.
    void WatchFor(std::chrono::milliseconds limit);
    // The outcome goes to the log as one more line when it is known.
    void EchoOutcomeTo(DebugLog& log);

    const std::string& LogPath() const { return logPath_; }

signals:
    void Progressed(int percent); // what qemu-img -p counted last, whenever it changes
    void Ended(const fendrel::JobOutcome& outcome);
    void LeftRunning();

private:
    ProgramJob(std::string program, std::string logPath, std::unique_ptr<platform::WatchedProcess> process,
               QObject& owner);
    void Poll();
    void ReportProgress(const std::string& log);
    void Finish(const std::string& echo);

    std::string program_;
    std::string logPath_;
    std::unique_ptr<platform::WatchedProcess> process_;
    std::chrono::steady_clock::time_point started_;
    std::optional<std::chrono::milliseconds> limit_;
    DebugLog* echo_ = nullptr;
    std::optional<int> progress_;
    QTimer* timer_;
};

} // namespace fendrel
