// POSIX: the command interpreter, message boxes, sound and the program's own path.
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "../src/Os.h"

extern char** environ;

namespace dovrak::os {

const char* const kQemuImgCreate = "/qemu-img create ";
const char* const kQemuImgConvert = "/qemu-img convert ";
const char kPathSeparator = '/';

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// Starts a program (looked up in PATH) with its standard streams on /dev/null and waits for it.
// Its exit status, or -1 when it could not be started or did not exit normally.
int SpawnAndWait(const std::vector<const char*>& args) {
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HasDesktop() {
    const char* x = ::getenv("DISPLAY");
    const char* wayland = ::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

} // namespace

void RunCommandLine(const std::string& line) {
    // The lines are made for a command interpreter that takes off one pair of outer double quotes,
    // as Windows' does: the quotes stay only when they enclose exactly the path of an executable
    // file (so a program path with blanks runs); otherwise the first and the last quote go.
    std::string command = line;
    if (command.size() >= 2 && command.front() == '"') {
        std::string inner = command.substr(1, command.size() - 2);
        bool keep = command.back() == '"' && inner.find('"') == std::string::npos &&
                    inner.find_first_of(" \t") != std::string::npos && IsExecutableFile(inner);
        if (!keep) {
            std::string::size_type last = command.rfind('"');
            command.erase(last, 1);
            command.erase(0, 1);
        }
    }
    (void)std::system(command.c_str());
}

int ShowMessageBox(const char* text, const char* caption, unsigned style) {
    // A desktop dialog through zenity; without a desktop or without zenity no box appears (0).
    if (!HasDesktop()) return 0;
    std::string textArg = std::string("--text=") + (text ? text : "");
    std::string titleArg = std::string("--title=") + (caption ? caption : "");
    if (style == 1) {
        int rc = SpawnAndWait({"zenity", "--question", "--no-markup", "--ok-label=OK",
                               "--cancel-label=Cancel", titleArg.c_str(), textArg.c_str()});
        return rc == 0 ? 1 : rc == 1 ? 2 : 0;
    }
    int rc = SpawnAndWait({"zenity", "--info", "--no-markup", titleArg.c_str(), textArg.c_str()});
    return rc == 0 || rc == 1 ? 1 : 0;
}

void PlaySoundAsync(const char* name) {
    // A null or empty name asks for no sound. Otherwise the first player found plays it in the
    // background; the shell in between ends at once, so nothing is left to wait for.
    if (!name || !*name) return;
    SpawnAndWait({"/bin/sh", "-c",
                  "(for p in paplay aplay; do if command -v \"$p\" >/dev/null 2>&1; then exec \"$p\" "
                  "\"$1\"; fi; done) </dev/null >/dev/null 2>&1 &",
                  "sh", name});
}

std::string ExecutablePath() {
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (got < 0) return {};
        if (static_cast<std::size_t>(got) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(got));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace dovrak::os
