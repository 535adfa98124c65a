// POSIX: result-string blocks, reading files, and replacing a file as one step.
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "../src/Os.h"

namespace dovrak::os {

char* AllocByteString(std::uint32_t count) {
    // The same block the public header's SysFreeString releases: malloc'ed, the count in front.
    auto* block = static_cast<unsigned char*>(std::calloc(1, std::size_t{4} + count + 1));
    if (!block) return nullptr;
    std::memcpy(block, &count, 4);
    return reinterpret_cast<char*>(block + 4);
}

InputFile::InputFile(const char* path) : handle_(-1) {
    if (path && *path) {
        int fd;
        do fd = ::open(path, O_RDONLY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        handle_ = fd;
    }
}

InputFile::~InputFile() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool InputFile::IsOpen() const { return handle_ >= 0; }

bool InputFile::HasEnd() const {
    struct stat st {};
    return handle_ >= 0 && ::fstat(static_cast<int>(handle_), &st) == 0 && S_ISREG(st.st_mode);
}

std::ptrdiff_t InputFile::Read(char* buffer, std::size_t size) {
    if (handle_ < 0) return -1;
    for (;;) {
        ssize_t got = ::read(static_cast<int>(handle_), buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

namespace {

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

int SyncData(int fd) {
    int rc;
    do rc = ::fdatasync(fd);
    while (rc != 0 && errno == EINTR);
    return rc;
}

} // namespace

int ReplaceWholeFile(const char* path, std::string_view bytes, bool durableName) {
    if (!path || !*path) return ENOENT;
    std::string target = path;

    // Writing through a symbolic link changes the file it points at, as writing in place would.
    struct stat old {};
    bool exists = ::lstat(path, &old) == 0;
    if (exists && S_ISLNK(old.st_mode)) {
        if (char* real = ::realpath(path, nullptr)) {
            target = real;
            std::free(real);
        }
        exists = ::stat(target.c_str(), &old) == 0;
    }
    if (exists && S_ISDIR(old.st_mode)) return EISDIR;

    std::string::size_type slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);

    // The temporary name is the same for every call of one thread, so the folder does not fill
    // with names used once; one left by a writer that was killed only moves us to the next name.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char name[80];
        std::snprintf(name, sizeof name, ".dovrak-%lx-%lx-%d.tmp", static_cast<unsigned long>(::getpid()),
                      static_cast<unsigned long>(::pthread_self()), attempt);
        temp = folder + name;
        do fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;

    int error = 0;
    // A replaced file keeps its permission bits; a new one gets 0666 less the umask.
    if (exists && S_ISREG(old.st_mode)) (void)::fchmod(fd, old.st_mode & 07777);
    if (!WriteAll(fd, bytes.data(), bytes.size()) || SyncData(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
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
