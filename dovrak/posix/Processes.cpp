// POSIX: the command interpreter, programs started directly, desktop dialogs, sound and the
// program's own path.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "dovrak/posix/SystemError.h"
#include "dovrak/src/Os.h"

extern char** environ;

namespace dovrak::os {

const char* const QemuImg = "/qemu-img";
const char PathSeparator = '/';

namespace {

bool IsExecutableFile(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The first of `names` found as an executable file in a folder of PATH; empty when none is.
std::string FindOnPath(std::initializer_list<const char*> names)
{
    const char* path = ::getenv("PATH");
    if (!path)
        return {};
    for (const char* name : names) {
        for (const char* start = path;; ++start) {
            const char* end = std::strchr(start, ':');
            std::string folder(start, end ? static_cast<std::size_t>(end - start) : std::strlen(start));
            std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
            if (IsExecutableFile(candidate))
                return candidate;
            if (!end)
                break;
            start = end;
        }
    }
    return {};
}

std::vector<char*> Argv(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

std::string HowItEnded(int status)
{
    if (WIFSIGNALED(status))
        return "ended by signal " + std::to_string(WTERMSIG(status));
    return {};
}

// Starts `args[0]` with its standard streams on /dev/null when `quiet`, waits for it, and gives
// its wait status in `status`; the failure to start it, if any.
std::string SpawnAndWait(const std::vector<std::string>& args, bool quiet, int& status)
{
    posix_spawn_file_actions_t actions;
    if (int rc = ::posix_spawn_file_actions_init(&actions); rc != 0)
        return SystemErrorText(rc);
    if (quiet) {
        ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv = Argv(args);
    pid_t pid = 0;
    int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return args[0] + " could not be started: " + SystemErrorText(rc);
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return SystemErrorText(errno);
    }
    return {};
}

bool HasDesktop()
{
    const char* x = ::getenv("DISPLAY");
    const char* wayland = ::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

} // namespace

std::string RunCommandLine(const std::string& line)
{
    // The line is made for an interpreter that takes off one pair of outer double quotes, as
    // Windows' does: the quotes stay only when they enclose exactly the path of an executable
    // file (so a program path with blanks runs); otherwise the first and the last quote go.
    std::string command = line;
    if (command.size() >= 2 && command.front() == '"') {
        std::string inner = command.substr(1, command.size() - 2);
        bool keep = command.back() == '"' && inner.find('"') == std::string::npos &&
                    inner.find_first_of(" \t") != std::string::npos && IsExecutableFile(inner);
        if (!keep) {
            command.erase(command.rfind('"'), 1);
            command.erase(0, 1);
        }
    }
    int status = std::system(command.c_str());
    if (status == -1)
        return "the command interpreter could not be started: " + SystemErrorText(errno);
    // The shell's own answers when it cannot find (127) or run (126) the command.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        return "the command was not found";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 126)
        return "the command could not be run";
    return HowItEnded(status);
}

std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    int status = 0;
    std::string failure = SpawnAndWait(args, false, status);
    return failure.empty() ? HowItEnded(status) : failure;
}

int ShowMessageBox(const char* text, const char* caption, unsigned style)
{
    if (!HasDesktop())
        return 0;
    const std::string message = text ? text : "";
    const std::string title = caption ? caption : "";
    const bool okCancel = style == 1;
    std::string dialog = FindOnPath({"zenity", "kdialog", "xmessage"});
    if (dialog.empty())
        return 0;
    const std::string name = dialog.substr(dialog.rfind('/') + 1);

    std::vector<std::string> args{dialog};
    if (name == "zenity") {
        args.insert(args.end(), {okCancel ? "--question" : "--info", "--no-markup"});
        if (okCancel)
            args.insert(args.end(), {"--ok-label=OK", "--cancel-label=Cancel"});
        args.insert(args.end(), {"--title=" + title, "--text=" + message});
    } else if (name == "kdialog") {
        args.insert(args.end(), {"--title", title});
        if (okCancel)
            args.insert(args.end(), {"--yes-label", "OK", "--no-label", "Cancel", "--yesno", message});
        else
            args.insert(args.end(), {"--msgbox", message});
    } else {
        args.insert(args.end(),
                    {"-center", "-title", title, "-buttons", okCancel ? "OK:101,Cancel:102" : "OK:101", message});
    }
    int status = 0;
    if (!SpawnAndWait(args, true, status).empty() || !WIFEXITED(status))
        return 0;
    const int answer = WEXITSTATUS(status);
    if (name == "xmessage") {
        if (answer == 101)
            return 1;
        if (answer == 102 || answer == 0)
            return okCancel ? 2 : 1; // 0: the window was closed
        return 0;
    }
    // zenity and kdialog: 0 for OK, 1 for Cancel or a closed window, anything else an error.
    if (answer == 0)
        return 1;
    if (answer == 1)
        return okCancel ? 2 : 1;
    return 0;
}

std::string PlaySoundAsync(const char* name)
{
    if (!name)
        return {}; // nothing plays that could be stopped
    if (!*name)
        return "no sound was named";
    if (::access(name, R_OK) != 0)
        return std::string(name) + ": " + SystemErrorText(errno);
    const std::string player = FindOnPath({"paplay", "aplay"});
    if (player.empty())
        return "no sound player (paplay, aplay) was found";

    // The player runs on its own: a short-lived child starts it in a new session and ends, so
    // nothing is left to wait for. A pipe closed on exec tells whether the start worked.
    std::vector<std::string> args{player, name};
    std::vector<char*> argv = Argv(args);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return SystemErrorText(errno);
    pid_t child = ::fork();
    const int forkError = errno;
    if (child == 0) {
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, 0);
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            ::execv(argv[0], argv.data());
        }
        if (grandchild <= 0) {
            int error = errno;
            ssize_t ignored = ::write(report[1], &error, sizeof error);
            (void)ignored;
        }
        ::_exit(grandchild > 0 ? 0 : 127);
    }
    ::close(report[1]);
    std::string failure;
    if (child < 0)
        failure = SystemErrorText(forkError);
    int error = 0;
    ssize_t got;
    do
        got = ::read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (child > 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (failure.empty() && got == static_cast<ssize_t>(sizeof error))
        failure = player + " could not be started: " + SystemErrorText(error);
    return failure;
}

std::string ExecutablePath()
{
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (got < 0)
            return {};
        if (static_cast<std::size_t>(got) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(got));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace dovrak::os
