#include "ProgramJob.h"

#include "ProgramInfo.h"

#include <fstream>
#include <iterator>

namespace fendrel {

namespace {

std::string ReadLog(const std::string& path)
{
    std::ifstream log(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(log), {}};
}

} // namespace

ProgramRunner ProgramRunner::Native() { return {platform::ProgramExists, platform::StartWatchedProcess, "/dev/kvm"}; }

ProgramJob::ProgramJob(std::string program, std::string logPath, std::unique_ptr<platform::WatchedProcess> process)
    : program_(std::move(program)), logPath_(std::move(logPath)), process_(std::move(process)),
      started_(std::chrono::steady_clock::now())
{
}

bool ProgramJob::Look()
{
    // Asked before the log is read: an ended program has written all it will.
    if (const std::optional<platform::ProcessEnd> end = process_->Ended()) {
        const std::string log = ReadLog(logPath_);
        ReportProgress(log);
        outcome_ = JobOutcome{program_, *end, OutputText(log)};
        return true;
    }
    if (limit_ && std::chrono::steady_clock::now() - started_ >= *limit_)
        return true;
    if (Progressed)
        ReportProgress(ReadLog(logPath_));
    return false;
}

void ProgramJob::ReportProgress(const std::string& log)
{
    const std::optional<int> latest = LatestProgress(log);
    if (latest && latest != progress_) {
        progress_ = latest;
        if (Progressed)
            Progressed(*latest);
    }
}

void ProgramJob::Report()
{
    if (outcome_) {
        if (echo_)
            echo_->print(outcome_->Summary());
        if (Ended)
            Ended(*outcome_);
        return;
    }
    const std::string note = runningNote_ ? runningNote_() : std::string();
    if (echo_) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*limit_).count();
        echo_->print(program_ + " still running after " + std::to_string(seconds) + " seconds" + note);
    }
    if (LeftRunning)
        LeftRunning();
}

} // namespace fendrel
