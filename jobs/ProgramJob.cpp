/*
 * Follows one running program through its process and its log file. Look has to return true before
 * Report is called, because Report relies on what Look found: an outcome leads to Ended, and none
 * means that the time limit has passed and leads to LeftRunning.
 */
#include "jobs/ProgramJob.h"

#include "platform/ProgramInfo.h"

#include <fstream>
#include <iterator>

namespace fendrel {

namespace {

std::string ReadLog(const std::string& path)
{
    std::ifstream log(path, std::ios::binary);
    // A log that cannot be opened gives an empty string, so the program then counts as having
    // written nothing.
    return {std::istreambuf_iterator<char>(log), {}};
}

} // namespace

ProgramRunner ProgramRunner::Native()
{
    return {platform::ProgramExists, platform::StartWatchedProcess, platform::StartWatchedInTerminal, "/dev/kvm",
            platform::AskHypervisorPlatform};
}

ProgramJob::ProgramJob(std::string program, std::string logPath, std::unique_ptr<platform::WatchedProcess> process)
    : program_(std::move(program)),
      logPath_(std::move(logPath)),
      process_(std::move(process)),
      started_(std::chrono::steady_clock::now())
{
}

bool ProgramJob::Look()
{
    // Asked before the log is read: an ended program has written all it will.
    if (const std::optional<platform::ProcessEnd> end = process_->Ended()) {
        const std::string log = ReadLog(logPath_);
        ReportProgress(log);
        outcome_ = JobOutcome{Subject(), *end, OutputText(log)};
        return true;
    }
    // Reached only while the program runs, so one that ended before this look still gets its
    // outcome even when the limit has passed too.
    if (limit_ && std::chrono::steady_clock::now() - started_ >= *limit_)
        return true;
    // The whole log is read again at each look, which is spared when nobody listens.
    if (Progressed)
        ReportProgress(ReadLog(logPath_));
    return false;
}

void ProgramJob::ReportProgress(const std::string& log)
{
    const std::optional<int> latest = LatestProgress(log);
    // progress_ is empty at first, so even a first count of 0 is reported.
    if (latest && latest != progress_) {
        progress_ = latest;
        if (Progressed)
            Progressed(*latest);
    }
}

void ProgramJob::Report()
{
    if (outcome_) {
        Echo(outcome_->Summary(), !outcome_->Succeeded());
        if (Ended)
            Ended(*outcome_);
        return;
    }
    const std::string note = runningNote_ ? runningNote_() : std::string();
    // Without an outcome, Look returned true because of the limit, so limit_ has a value here.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*limit_).count();
    Echo(Subject() + " started (still running after " + std::to_string(seconds) + " s)" + note, false);
    if (LeftRunning)
        LeftRunning();
}

std::string ProgramJob::Subject() const { return name_.empty() ? program_ : program_ + " (" + name_ + ")"; }

// Only a failure brings the log into view.
void ProgramJob::Echo(const std::string& text, bool failed)
{
    if (!echo_)
        return;
    if (failed)
        echo_->print(text);
    else
        echo_->Note(text);
}

} // namespace fendrel
