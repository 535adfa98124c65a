#pragma once

#include "jobs/ProgramJob.h"
#include "machine/CommandLine.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fendrel {

// The program's running jobs. It has no clock of its own: whoever shows the windows calls Poll()
// every PollInterval from its timer while Busy(), and starts that timer when Started says so.
class JobWatch {
public:
    static constexpr std::chrono::milliseconds PollInterval{100};

    explicit JobWatch(ProgramRunner runner);

    // Starts the program of the command line, found in folder, with a fresh log; old logs are
    // cleared at the next Poll. Throws ProgramMissingError, with nothing started, or
    // platform::StartProcessError. The job stays valid until it has reported.
    ProgramJob& Start(const std::string& folder, const CommandLine& commandLine);
    // As Start, for a program that talks to its terminal; also throws platform::NoTerminalError.
    ProgramJob& StartInTerminal(const std::string& folder, const CommandLine& commandLine);

    // Looks at every job once. A job that ended leaves the watch before it reports, so a report
    // may wait in a message box, during which Poll may run again.
    void Poll();
    bool Busy() const { return !jobs_.empty(); }
    // The tasks of the jobs that have not reported yet, in the order they started.
    std::vector<JobTask> RunningTasks() const;
    const ProgramRunner& Runner() const { return runner_; }

    std::function<void()> Started; // a job started while the watch was idle

private:
    ProgramJob& StartWith(const decltype(ProgramRunner::Start)& start, const std::string& folder,
                          const CommandLine& commandLine);

    ProgramRunner runner_;
    std::vector<std::unique_ptr<ProgramJob>> jobs_;
    std::optional<std::filesystem::path> logsToClear_;
};

} // namespace fendrel
