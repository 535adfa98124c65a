#include "Process.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fendrel::platform {
namespace {

[[noreturn]] void FailToStart(const std::string& commandLine, int error)
{
    throw StartProcessError("Failed to execute " + commandLine + " : " + std::to_string(error));
}

// Owns the spawn settings: the child keeps only stdin, stdout and stderr of our descriptors,
// and starts with no blocked and no ignored signals, whatever this thread has set up.
class SpawnSettings {
public:
    SpawnSettings()
    {
        posix_spawn_file_actions_init(&actions_);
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

// Nobody waits for the child, so it would stay a zombie until we exit; a detached thread
// waits for it instead, and the GUI thread never blocks.
void ReapWhenDone(pid_t child)
{
    std::thread([child] {
        while (waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

void StartProcess(const std::string& commandLine)
{
    std::vector<std::string> arguments = SplitCommandLine(commandLine);
    if (arguments.empty())
        FailToStart(commandLine, ENOENT);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // glibc runs the child vfork-style and hands back the exec's own error, so a missing or
    // unrunnable program fails here rather than as a child that exits with 127.
    static const SpawnSettings settings;
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], settings.Actions(), settings.Attributes(), argv.data(), environ);
    if (error != 0)
        FailToStart(commandLine, error);
    ReapWhenDone(child);
}

} // namespace fendrel::platform
