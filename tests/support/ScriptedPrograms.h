#pragma once

#include "jobs/JobWatch.h"
#include "tests/support/CacheFolder.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fendrel::test {

// A ProgramRunner that starts nothing, and a job watch over it. It finds every program but the ones
// named missing, keeps each command line as rendered, and plays every job as scripted: what it
// writes to its log at its start and how it ends. Logs go to a private cache folder for as long as
// the object lives.
class ScriptedPrograms {
public:
    // How one job goes. A job without an end runs until the test ends it.
    struct Script {
        std::string output;
        std::optional<platform::ProcessEnd> end = platform::ProcessEnd{};
    };

    // One job that was started.
    class Job {
    public:
        Job(std::string commandLine, std::string logPath, std::optional<platform::ProcessEnd> end, bool inTerminal,
            int processId);
        const std::string& CommandLine() const { return commandLine_; }
        int ProcessId() const { return processId_; }    // counted from 1001, one for each job started
        bool InTerminal() const { return inTerminal_; } // started as a program that talks to its terminal
        const std::string& LogPath() const { return logPath_; }
        void Write(const std::string& text) const; // adds to the job's log
        void End(platform::ProcessEnd end) const;
        std::unique_ptr<platform::WatchedProcess> Process() const;

    private:
        std::string commandLine_;
        std::string logPath_;
        std::shared_ptr<std::optional<platform::ProcessEnd>> end_;
        bool inTerminal_;
        int processId_;
    };

    ProgramRunner Runner();
    JobWatch& Jobs() { return watch_; }
    // Polls the watch until it has no job left; false when that does not happen in a generous time.
    bool AwaitAllReported();

    // The next job goes as scripted; jobs without a script end at once, with exit status 0 and
    // no output.
    void Next(Script script) { scripts_.push_back(std::move(script)); }

    std::vector<std::string> CommandLines() const;

    std::set<std::string> missing; // program paths that are not there
    std::string failStartWith;     // when set, every start fails with this text
    std::vector<Job> jobs;
    CacheFolder cache;
    std::string kvmDevice = cache.Path() + "/kvm"; // not there until a test makes it
    HypervisorPlatform hypervisor = HypervisorPlatform::NotTurnedOn;

private:
    std::unique_ptr<platform::WatchedProcess> Start(const CommandLine& commandLine, const std::string& logPath,
                                                    bool inTerminal);

    std::deque<Script> scripts_;
    JobWatch watch_{Runner()};
};

} // namespace fendrel::test
