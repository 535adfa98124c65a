#include "platform/Process.h"
#include "platform/posix/RunnerStatus.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fendrel::platform {
namespace {

[[noreturn]] void FailToStart(const CommandLine& commandLine, int error)
{
    throw StartProcessError("Failed to execute " + commandLine.Render() + " : " + std::to_string(error));
}

// Owns the spawn settings: the child keeps only stdin, stdout and stderr of our descriptors (its
// output going to `output` when one is given), and starts with no blocked and no ignored signals,
// whatever this thread has set up.
class SpawnSettings {
public:
    explicit SpawnSettings(int output = -1)
    {
        posix_spawn_file_actions_init(&actions_);
        if (output >= 0) {
            posix_spawn_file_actions_adddup2(&actions_, output, STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions_, output, STDERR_FILENO);
        }
        posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
        posix_spawnattr_init(&attributes_);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes_, &signals);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes_, &signals);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSettings()
    {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    const posix_spawn_file_actions_t* Actions() const { return &actions_; }
    const posix_spawnattr_t* Attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

pid_t Spawn(const CommandLine& commandLine, const SpawnSettings& settings)
{
    std::string program = commandLine.Program();
    std::vector<std::string> arguments = commandLine.Arguments();
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // glibc runs the child vfork-style and hands back the exec's own error, so a missing or
    // unrunnable program fails here rather than as a child that exits with 127.
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], settings.Actions(), settings.Attributes(), argv.data(), environ);
    if (error != 0)
        FailToStart(commandLine, error);
    return child;
}

// Nobody else waits for the child, so it would stay a zombie until we exit; a detached thread
// waits for it instead, and the GUI thread never blocks.
void ReapWhenDone(pid_t child)
{
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
}

// Looked at without waiting while its owner watches it; a child still running when the handle is
// dropped is handed to a reaper thread, so the launch itself starts no thread.
class PosixWatchedProcess : public WatchedProcess {
public:
    explicit PosixWatchedProcess(pid_t child) : child_(child) {}
    ~PosixWatchedProcess() override
    {
        if (!end_)
            ReapWhenDone(child_);
    }
    PosixWatchedProcess(const PosixWatchedProcess&) = delete;
    PosixWatchedProcess& operator=(const PosixWatchedProcess&) = delete;

    std::optional<ProcessEnd> Ended() override
    {
        if (end_)
            return end_;
        int status = 0;
        pid_t reaped = -1;
        while ((reaped = waitpid(child_, &status, WNOHANG)) == -1 && errno == EINTR) {
        }
        if (reaped == child_)
            end_ = EndOfWaitStatus(status);
        else if (reaped == -1) // a lost status fails
            end_ = ProcessEnd{false, -1};
        return end_;
    }
    int Id() const override { return child_; }

private:
    pid_t child_;
    std::optional<ProcessEnd> end_;
};

// Closes our copy of the log when the child has its own.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor()
    {
        if (number_ >= 0)
            close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Number() const { return number_; }

private:
    int number_;
};

int OpenLog(const std::string& logPath)
{
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return log >= 0 ? log : open("/dev/null", O_WRONLY | O_CLOEXEC);
}

} // namespace

void StartProcess(const CommandLine& commandLine)
{
    static const SpawnSettings settings;
    ReapWhenDone(Spawn(commandLine, settings));
}

std::unique_ptr<WatchedProcess> StartWatchedProcess(const CommandLine& commandLine, const std::string& logPath)
{
    const Descriptor log(OpenLog(logPath));
    const SpawnSettings settings(log.Number());
    return std::make_unique<PosixWatchedProcess>(Spawn(commandLine, settings));
}

} // namespace fendrel::platform
