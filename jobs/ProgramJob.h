#pragma once

#include "jobs/DebugLog.h"
#include "jobs/JobOutput.h"
#include "machine/CommandLine.h"
#include "platform/HypervisorPlatform.h"
#include "platform/Process.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace fendrel {

// The outside programs as the windows run them; tests put their own in their place.
struct ProgramRunner {
    std::function<bool(const std::string& programPath)> Exists;
    std::function<std::unique_ptr<platform::WatchedProcess>(const CommandLine& commandLine, const std::string& logPath)>
        Start;
    // As Start, for a program that talks to its terminal.
    std::function<std::unique_ptr<platform::WatchedProcess>(const CommandLine& commandLine, const std::string& logPath)>
        StartInTerminal;
    std::string kvmDevice;                                     // checked before a launch asks for KVM
    std::function<HypervisorPlatform()> AskHypervisorPlatform; // asked before a launch asks for WHPX

    static ProgramRunner Native();
};

// A program that is not in the QEMU base folder; what() names the program and the folder.
class ProgramMissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a job does to which file, told to a user who closes the window while it runs.
struct JobTask {
    std::string doing; // "converting", "resizing"
    std::string file;
};

// One run of an outside program with its output in a log file of its own. Its JobWatch looks at it
// now and then; it reports once, Ended or LeftRunning, and is then gone. The program is never
// stopped by it.
class ProgramJob {
public:
    // Set right after the start; each may stay empty.
    std::function<void(int percent)> Progressed; // what qemu-img -p counted last, whenever it changes
    std::function<void(const JobOutcome& outcome)> Ended;
    std::function<void()> LeftRunning;
    // Set for a job whose end the user waits to see; one without it may be left behind unasked.
    std::optional<JobTask> Task;

    // Watches only this long from the start; a program still running then is left alone.
    void WatchFor(std::chrono::milliseconds limit) { limit_ = limit; }
    // The outcome goes to the log as one more line when it is known.
    void EchoOutcomeTo(DebugLog& log) { echo_ = &log; }
    // Asked when the program is left running, while it still runs; its answer ends the outcome.
    void NoteWhenLeftRunning(std::function<std::string()> note) { runningNote_ = std::move(note); }
    // Named behind the program in the outcome: "qemu-system-x86_64 (disk.qcow2) ended with ...".
    void NameInOutcome(std::string name) { name_ = std::move(name); }

    int ProcessId() const { return process_->Id(); }

    const std::string& LogPath() const { return logPath_; }

    ProgramJob(std::string program, std::string logPath, std::unique_ptr<platform::WatchedProcess> process);

    // Looks at the program once and reports its progress; true once it has ended or its watch is
    // over, and Report() is then due.
    bool Look();
    void Report();

private:
    void ReportProgress(const std::string& log);
    void Echo(const std::string& text, bool failed);
    std::string Subject() const; // the program, and its run's name when it has one

    std::string program_;
    std::string name_;
    std::string logPath_;
    std::unique_ptr<platform::WatchedProcess> process_;
    std::chrono::steady_clock::time_point started_;
    std::optional<std::chrono::milliseconds> limit_;
    DebugLog* echo_ = nullptr;
    std::function<std::string()> runningNote_;
    std::optional<int> progress_;
    std::optional<JobOutcome> outcome_; // once ended; a finished job without one was left running
};

} // namespace fendrel
