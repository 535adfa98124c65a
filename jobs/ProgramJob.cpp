#include "ProgramJob.h"

#include "ProgramInfo.h"
#include "ProgramLogs.h"

#include <QMetaMethod>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fendrel {

namespace {

std::string WithoutLineBreaks(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// A fresh log in the log folder, old ones cleared first. A folder that cannot be made leaves
// the path unusable, and the program's output is then dropped.
std::string NewLog(const std::string& program)
{
    const std::filesystem::path folder = platform::LogFolder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    platform::RemoveOldLogs(folder);
    return platform::NewLogPath(folder, program, std::chrono::system_clock::now()).string();
}

std::string ReadLog(const std::string& path)
{
    std::ifstream log(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(log), {}};
}

} // namespace

ProgramRunner ProgramRunner::Native() { return {platform::ProgramExists, platform::StartWatchedProcess}; }

ProgramJob& ProgramJob::Start(const ProgramRunner& runner, const std::string& folder, const std::string& commandLine,
                              QObject& owner)
{
    const std::vector<std::string> arguments = platform::SplitCommandLine(commandLine);
    const std::string programPath = arguments.empty() ? std::string() : arguments.front();
    const std::string program = ProgramNameOf(programPath);
    if (!programPath.empty() && !runner.Exists(programPath))
        throw ProgramMissingError(MissingProgramText(program, WithoutLineBreaks(folder)));
    std::string logPath = NewLog(program);
    auto process = runner.Start(commandLine, logPath);
    return *new ProgramJob(program, std::move(logPath), std::move(process), owner);
}

ProgramJob::ProgramJob(std::string program, std::string logPath, std::unique_ptr<platform::WatchedProcess> process,
                       QObject& owner)
    : QObject(&owner), program_(std::move(program)), logPath_(std::move(logPath)), process_(std::move(process)),
      started_(std::chrono::steady_clock::now()), timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, &ProgramJob::Poll);
    timer_->start(PollInterval);
}

void ProgramJob::WatchFor(std::chrono::milliseconds limit) { limit_ = limit; }

void ProgramJob::EchoOutcomeTo(DebugLog& log) { echo_ = &log; }

void ProgramJob::Poll()
{
    // Asked before the log is read: an ended program has written all it will.
    if (const std::optional<platform::ProcessEnd> end = process_->Ended()) {
        const std::string log = ReadLog(logPath_);
        ReportProgress(log);
        const JobOutcome outcome{program_, *end, OutputText(log)};
        Finish(outcome.Summary());
        emit Ended(outcome);
    } else if (limit_ && std::chrono::steady_clock::now() - started_ >= *limit_) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*limit_).count();
        Finish(program_ + " still running after " + std::to_string(seconds) + " seconds");
        emit LeftRunning();
    } else if (isSignalConnected(QMetaMethod::fromSignal(&ProgramJob::Progressed))) {
        ReportProgress(ReadLog(logPath_));
    }
}

void ProgramJob::ReportProgress(const std::string& log)
{
    const std::optional<int> latest = LatestProgress(log);
    if (latest && latest != progress_) {
        progress_ = latest;
        emit Progressed(*latest);
    }
}

// Stops the watch before anyone hears of the end: a message box shown then runs the event loop.
void ProgramJob::Finish(const std::string& echo)
{
    timer_->stop();
    deleteLater();
    if (echo_)
        echo_->print(echo);
}

} // namespace fendrel
