// Runs inside a terminal window for a launch that talks to its terminal: starts the emulator from
// its arguments with no shell, leaves it the terminal, copies what it writes to standard error
// into the log as well, waits for it, and writes how it ended into the status file, when the
// watch still keeps that file. Most terminal programs return at once and none hands back the
// status of what ran inside, hence this.
//   fendrel-terminal-runner <log> <status file> <program> [<argument>...]
#include "platform/posix/RunnerStatus.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using fendrel::platform::ProcessEnd;

void WriteAll(int descriptor, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return; // a terminal that has gone, a log that cannot be written: the rest is dropped
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void ToTerminalAndLog(int log, const char* bytes, std::size_t size)
{
    WriteAll(STDERR_FILENO, bytes, size);
    WriteAll(log, bytes, size);
}

// The emulator's standard error is a pipe to us; its input and output are the terminal's.
ProcessEnd Run(char* const arguments[], int log)
{
    int errors[2];
    if (pipe2(errors, O_CLOEXEC) != 0)
        return {false, 127};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(errors[1]);
    if (error != 0) {
        close(errors[0]);
        const std::string text =
            "Failed to execute " + std::string(arguments[0]) + " : " + std::to_string(error) + "\n";
        ToTerminalAndLog(log, text.data(), text.size());
        return {false, 127};
    }

    char buffer[4096];
    for (;;) {
        const ssize_t got = read(errors[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        ToTerminalAndLog(log, buffer, static_cast<std::size_t>(got));
    }
    close(errors[0]);
    int status = 0;
    while (waitpid(child, &status, 0) == -1) {
        if (errno != EINTR)
            return {false, -1};
    }
    return fendrel::platform::EndOfWaitStatus(status);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <log> <status file> <program> [<argument>...]\n", argv[0]);
        return 2;
    }
    // Ctrl+C at the terminal, or its window closed, ends the emulator but not us: its end is
    // still to be written down. The emulator gets these signals' usual handling back.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);

    const int log = open(argv[1], O_WRONLY | O_APPEND | O_CLOEXEC);
    const ProcessEnd end = Run(argv + 3, log);
    if (log >= 0)
        close(log);

    // Never made here: a status file that is gone means nobody watches any more.
    const int statusFile = open(argv[2], O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (statusFile >= 0) {
        const std::string status = fendrel::platform::RunnerStatusText(end);
        WriteAll(statusFile, status.data(), status.size());
        close(statusFile);
    }
    return end.bySignal ? 128 + end.code : end.code;
}
