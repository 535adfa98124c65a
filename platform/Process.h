#pragma once

#include "machine/CommandLine.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace fendrel::platform {

// A child that could not be created; what() is "Failed to execute <rendered line> : <system error code>",
// or, for a line the system would hand on changed, the reason in place of the code.
class StartProcessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A launch that needs a terminal where there is no terminal program; what() says what to install.
class NoTerminalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a child ended: its exit status, or, on POSIX, the signal that ended it.
struct ProcessEnd {
    bool bySignal = false;
    int code = 0; // the exit status, or the signal's number
    bool Succeeded() const { return !bySignal && code == 0; }
    bool operator==(const ProcessEnd&) const = default;
};

// A started child that can be asked, without waiting, whether it has ended. Dropping the handle
// leaves the child running; nothing here ever ends it.
class WatchedProcess {
public:
    virtual ~WatchedProcess() = default;
    // Nothing while the child runs.
    virtual std::optional<ProcessEnd> Ended() = 0;
    // The child's process id, as the system's own tools show it.
    virtual int Id() const = 0;
};

// Starts the program with its arguments and returns at once (Windows is given the rendered line).
// The child inherits the working folder and environment, and outlives us.
void StartProcess(const CommandLine& commandLine);

// As StartProcess, with the child's standard output and error both going to the file at logPath,
// made anew. The file, never a pipe, is the child's own, so it outlives us too. When the file
// cannot be made, the output is dropped and the child still starts.
std::unique_ptr<WatchedProcess> StartWatchedProcess(const CommandLine& commandLine, const std::string& logPath);

// As StartWatchedProcess, for a program that talks to its terminal: it gets a window the user can
// type into and sees its output there. On Windows that is a console of its own and the log stays
// empty; elsewhere it is the desktop's terminal, where a runner of ours starts the program and
// copies its errors into the log. The terminal's own words go into the log only when it failed. Throws NoTerminalError,
// with nothing started, where no terminal program is found.
std::unique_ptr<WatchedProcess> StartWatchedInTerminal(const CommandLine& commandLine, const std::string& logPath);

} // namespace fendrel::platform
