// POSIX: replacing the whole content of a file.
//
// The new content goes to a temporary file beside the target, is flushed and renamed over it, so a
// reader, or a crash at any moment, sees either the old file or the whole new one. A temporary
// file is named after its target and its writer:
//
//   .<target's name>.<host>-<process id>-<number>.dovrak-tmp
//
// so that the next writer of the same target can find one left by a writer that was killed and
// remove it. It counts as left behind only when its writer ran on this host and that process no
// longer exists: a writer still at work, in this process, in another, or on another machine that
// shares the folder, keeps its file. (A new process that happens to get a dead writer's number
// keeps that file alive until it ends; nothing worse follows.)
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "dovrak/src/Os.h"

namespace dovrak::os {

namespace {

constexpr std::string_view TempEnd = ".dovrak-tmp";
constexpr std::size_t LongestStem = 128; // leaves room for the rest in a 255-byte file name
constexpr int MostLinkHops = 40;

std::uint64_t Fnv1a(std::string_view bytes)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string FolderOf(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Where a write to `path` lands: symbolic links in its last part are followed, also to a file that
// does not exist yet. 0, or the error number when the links lead nowhere.
int FollowLinks(std::string& path)
{
    for (int hop = 0; hop < MostLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return 0;
        char to[PATH_MAX];
        ssize_t length = ::readlink(path.c_str(), to, sizeof to);
        if (length < 0)
            return errno;
        if (length == 0)
            return ENOENT;
        if (static_cast<std::size_t>(length) == sizeof to)
            return ENAMETOOLONG;
        std::string next(to, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : FolderOf(path) + next;
    }
    return ELOOP;
}

// The start of the names of the temporary files that writers on this host make for the file at
// `path`: ".<name>.<host>-".
std::string TempPrefix(const std::string& path)
{
    std::string name = path.substr(FolderOf(path).size());
    char buffer[40];
    if (name.size() > LongestStem) {
        std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(Fnv1a(name)));
        name = buffer;
    }
    char host[256] = {};
    (void)::gethostname(host, sizeof host - 1);
    std::snprintf(buffer, sizeof buffer, ".%08x-", static_cast<unsigned>(Fnv1a(host) & 0xFFFFFFFFu));
    return "." + name + buffer;
}

// The writer's process id in a temporary name that starts with `prefix`, or 0 for any other name.
pid_t WriterOf(std::string_view name, const std::string& prefix)
{
    if (name.size() <= prefix.size() + TempEnd.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.substr(name.size() - TempEnd.size()) != TempEnd)
        return 0;
    std::string_view rest = name.substr(prefix.size(), name.size() - prefix.size() - TempEnd.size());
    long long pid = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && digits < 10 && rest[digits] >= '0' && rest[digits] <= '9')
        pid = pid * 10 + (rest[digits++] - '0');
    if (digits == 0 || digits == rest.size() || rest[digits] != '-' || pid > INT_MAX)
        return 0;
    return static_cast<pid_t>(pid);
}

// Removes the temporary files in `folder` that start with `prefix` and whose writers are gone.
void RemoveLeftTemps(const std::string& folder, const std::string& prefix)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        pid_t writer = WriterOf(entry->d_name, prefix);
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH)
            (void)::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new temporary file whose name starts with `start`: its descriptor, or -1 with errno set.
int CreateTemp(const std::string& start, std::string& temp)
{
    static std::atomic<unsigned long> next{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = start + std::to_string(::getpid()) + "-" + std::to_string(next++) + std::string(TempEnd);
        int fd;
        do
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes)
{
    const char* data = bytes.data();
    std::size_t size = bytes.size();
    while (size > 0) {
        ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// Flushes the file's data to disk; a device or a pipe, which has nothing to flush, counts as done.
bool SyncData(int fd)
{
    int rc;
    do
        rc = ::fdatasync(fd);
    while (rc != 0 && errno == EINTR);
    return rc == 0 || errno == EINVAL;
}

// Writes `bytes` over the old content of the file itself. Not crash-safe: only for a file whose
// folder lets no temporary file be made.
int WriteInPlace(const std::string& target, std::string_view bytes)
{
    int fd;
    do
        fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    int error = 0;
    if (!WriteAll(fd, bytes) || !SyncData(fd))
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace

int ReplaceWholeFile(const char* path, std::string_view bytes, bool durableName)
{
    if (!path || !*path)
        return ENOENT;
    std::string target = path;
    if (int error = FollowLinks(target))
        return error;

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return EISDIR;
    // The file's own permission decides, whatever its folder would allow.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;

    const std::string folder = FolderOf(target);
    const std::string prefix = TempPrefix(target);
    RemoveLeftTemps(folder, prefix);
    std::string temp;
    int fd = CreateTemp(folder + prefix, temp);
    if (fd < 0) {
        int error = errno;
        if (exists && (error == EACCES || error == EROFS))
            return WriteInPlace(target, bytes);
        return error;
    }

    int error = 0;
    // A replaced file keeps its permission bits; a new one gets 0666 less the umask.
    if (exists && S_ISREG(old.st_mode))
        (void)::fchmod(fd, old.st_mode & 07777);
    if (!WriteAll(fd, bytes) || !SyncData(fd))
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return error;
    }
    if (durableName) {
        int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return 0;
}

} // namespace dovrak::os
