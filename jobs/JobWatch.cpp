/*
 * Starts outside programs, each with a log of its own, and owns their jobs until they report. Both
 * public start methods go through StartWith and differ only in the runner function they pass. Poll
 * then looks at the jobs and reports the finished ones, so a caller sets the callbacks on the
 * returned job before the next Poll, which may already destroy it.
 */
#include "jobs/JobWatch.h"

#include "platform/ProgramLogs.h"

#include <filesystem>

namespace fendrel {

JobWatch::JobWatch(ProgramRunner runner) : runner_(std::move(runner)) {}

ProgramJob& JobWatch::Start(const std::string& folder, const CommandLine& commandLine)
{
    return StartWith(runner_.Start, folder, commandLine);
}

ProgramJob& JobWatch::StartInTerminal(const std::string& folder, const CommandLine& commandLine)
{
    return StartWith(runner_.StartInTerminal, folder, commandLine);
}

ProgramJob& JobWatch::StartWith(const decltype(ProgramRunner::Start)& start, const std::string& folder,
                                const CommandLine& commandLine)
{
    const std::string program = FileNameOf(commandLine.Program());
    if (!commandLine.Program().empty() && !runner_.Exists(commandLine.Program()))
        throw ProgramMissingError(MissingProgramText(program, folder));

    // A folder that cannot be made leaves the log path unusable, and the output is then dropped.
    const std::filesystem::path logFolder = platform::LogFolder();
    std::error_code ignored;
    std::filesystem::create_directories(logFolder, ignored);
    std::string logPath = platform::NewLogPath(logFolder, program, std::chrono::system_clock::now()).string();
    // When this throws, no job has been added and Started is not called.
    auto process = start(commandLine, logPath);
    // Off the button's path: the first look at the jobs clears the old logs.
    logsToClear_ = logFolder;

    // Read before the job is added; Started is called after, so Busy() is already true inside it.
    const bool wasIdle = jobs_.empty();
    ProgramJob& job =
        *jobs_.emplace_back(std::make_unique<ProgramJob>(program, std::move(logPath), std::move(process)));
    if (wasIdle && Started)
        Started();
    return job;
}

void JobWatch::Poll()
{
    if (logsToClear_) {
        platform::RemoveOldLogs(*logsToClear_);
        logsToClear_.reset();
    }
    for (std::size_t i = 0; i < jobs_.size();) {
        if (!jobs_[i]->Look()) {
            ++i;
            continue;
        }
        // Taken out and erased before Report, which may run Poll again and change jobs_. The index
        // stays, since the next job has moved into this place.
        const std::unique_ptr<ProgramJob> finished = std::move(jobs_[i]);
        jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(i));
        finished->Report();
    }
}

std::vector<JobTask> JobWatch::RunningTasks() const
{
    std::vector<JobTask> tasks;
    for (const auto& job : jobs_)
        if (job->Task)
            tasks.push_back(*job->Task);
    return tasks;
}

} // namespace fendrel
