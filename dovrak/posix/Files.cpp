// POSIX: result-string blocks and reading files.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "dovrak/src/Os.h"

namespace dovrak::os {

// calloc zeroes the block, so the byte after the text already ends it: a count of 5 takes 4 + 5 +
// 1 = 10 bytes.
char* AllocByteString(std::uint32_t count)
{
    // The same block the public header's SysFreeString releases: malloc'ed, the count in front.
    auto* block = static_cast<unsigned char*>(std::calloc(1, std::size_t{4} + count + 1));
    if (!block)
        return nullptr;
    std::memcpy(block, &count, 4);
    return reinterpret_cast<char*>(block + 4);
}

InputFile::InputFile(const char* path) : handle_(-1)
{
    // A null or empty path leaves the handle at -1, which the other methods take as not open.
    if (path && *path) {
        int fd;
        do
            fd = ::open(path, O_RDONLY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        handle_ = fd;
    }
}

InputFile::~InputFile()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
}

bool InputFile::IsOpen() const { return handle_ >= 0; }

// True only for an open regular file; a pipe or device may never end.
bool InputFile::HasEnd() const
{
    struct stat st {};
    return handle_ >= 0 && ::fstat(static_cast<int>(handle_), &st) == 0 && S_ISREG(st.st_mode);
}

// Gives the bytes read, 0 at the end or -1 on failure. A read may return fewer bytes than asked;
// one interrupted by a signal is repeated.
std::ptrdiff_t InputFile::Read(char* buffer, std::size_t size)
{
    if (handle_ < 0)
        return -1;
    for (;;) {
        ssize_t got = ::read(static_cast<int>(handle_), buffer, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace dovrak::os
