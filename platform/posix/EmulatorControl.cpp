/*
 * Checks access to a device and provides paths for control sockets. NewControlSocketPath builds on
 * ControlSocketFolder, which makes the folder if needed and accepts it only as a directory owned
 * by the effective user. Failing either step gives no path.
 */
#include "platform/EmulatorControl.h"

#include "platform/posix/UserFolders.h"

#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fendrel::platform {

namespace {

std::optional<std::filesystem::path> ControlSocketFolderPath()
{
    if (const char* runtime = AbsolutePathIn("XDG_RUNTIME_DIR"))
        return std::filesystem::path(runtime) / "fendrel";
    if (const char* cache = AbsolutePathIn("XDG_CACHE_HOME"))
        return std::filesystem::path(cache) / "fendrel" / "sockets";
    // Never a shared folder such as /tmp: there another user could have made it first.
    if (const char* home = AbsolutePathIn("HOME"))
        return std::filesystem::path(home) / ".cache" / "fendrel" / "sockets";
    return std::nullopt;
}

} // namespace

int DeviceAccessError(const std::string& devicePath)
{
    return access(devicePath.c_str(), R_OK | W_OK) == 0 ? 0 : errno;
}

std::optional<std::filesystem::path> ControlSocketFolder()
{
    const auto folder = ControlSocketFolderPath();
    if (!folder)
        return std::nullopt;
    std::error_code ignored;
    // Failures here and in mkdir, such as a folder that already exists, are left to the lstat
    // check below.
    std::filesystem::create_directories(folder->parent_path(), ignored);
    mkdir(folder->c_str(), 0700);
    struct stat status {};
    // lstat doesn't follow a symbolic link, so a link in the folder's place is refused.
    if (lstat(folder->c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return std::nullopt;
    // One of ours made by hand with a looser mode is tightened.
    if ((status.st_mode & 077) != 0 && chmod(folder->c_str(), 0700) != 0)
        return std::nullopt;
    return folder;
}

std::optional<std::string> NewControlSocketPath()
{
    static std::atomic<unsigned> launches{0};
    const auto folder = ControlSocketFolder();
    if (!folder)
        return std::nullopt;
    // The process id tells running programs apart and the counter their launches: process 1234
    // starts with qmp-1234-1.
    const std::string path =
        (*folder / ("qmp-" + std::to_string(getpid()) + "-" + std::to_string(++launches))).string();
    // The terminating zero needs room too, so a path exactly as long as sun_path is refused.
    if (path.size() >= sizeof(sockaddr_un::sun_path))
        return std::nullopt;
    return path;
}

} // namespace fendrel::platform
