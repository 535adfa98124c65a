// Windows: result strings from SysAllocStringByteLen, reading files, and replacing a file as one
// step.
#include <windows.h>

#include <oleauto.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "dovrak/src/Os.h"

namespace dovrak::os {

char* AllocByteString(std::uint32_t count)
{
    // SysAllocStringByteLen with no source leaves the bytes as they are: clear them.
    char* result = reinterpret_cast<char*>(SysAllocStringByteLen(nullptr, count));
    if (result)
        std::memset(result, 0, count);
    return result;
}

// A null or empty path opens nothing: the handle stays invalid and IsOpen gives false.
InputFile::InputFile(const char* path) : handle_(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE))
{
    if (path && *path) {
        // Shares everything, so others can write, rename or delete the file while it is being
        // read.
        HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        handle_ = reinterpret_cast<std::intptr_t>(h);
    }
}

InputFile::~InputFile()
{
    if (IsOpen())
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool InputFile::IsOpen() const { return reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE; }

bool InputFile::HasEnd() const { return IsOpen() && GetFileType(reinterpret_cast<HANDLE>(handle_)) == FILE_TYPE_DISK; }

std::ptrdiff_t InputFile::Read(char* buffer, std::size_t size)
{
    if (!IsOpen())
        return -1;
    DWORD got = 0;
    // ReadFile takes a 32-bit count, so one call reads at most 1 GiB and may return less than was
    // asked for.
    DWORD want = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    if (!ReadFile(reinterpret_cast<HANDLE>(handle_), buffer, want, &got, nullptr))
        return -1;
    return static_cast<std::ptrdiff_t>(got);
}

namespace {

// Mixes clock, thread and process values so that names made at the same time are likely to differ.
// Uniqueness does not rest on it: CREATE_NEW in ReplaceWholeFile settles that.
std::uint64_t RandomNumber()
{
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    std::uint64_t value = static_cast<std::uint64_t>(counter.QuadPart);
    value ^= static_cast<std::uint64_t>(GetCurrentThreadId()) << 32;
    value ^= static_cast<std::uint64_t>(GetCurrentProcessId()) << 48;
    value ^= GetTickCount64() * 0x9E3779B97F4A7C15ull;
    return value;
}

} // namespace

int ReplaceWholeFile(const char* path, std::string_view bytes, bool durableName)
{
    (void)durableName; // MOVEFILE_WRITE_THROUGH below makes the rename itself durable
    if (!path || !*path)
        return ERROR_PATH_NOT_FOUND;
    std::string target = path;
    DWORD attributes = GetFileAttributesA(path);
    // A folder, or a file marked read-only, is not replaced by a new file.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return ERROR_ACCESS_DENIED;

    // The folder keeps its separator: "C:\a\b.txt" gives "C:\a\", "C:b.txt" gives "C:", and a bare
    // name gives an empty folder. The temporary file thus lies beside the target, as a rename
    // without copying needs both on one volume.
    std::string::size_type sep = target.find_last_of("\\/:");
    std::string folder = sep == std::string::npos ? std::string() : target.substr(0, sep + 1);

    std::string temp;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && h == INVALID_HANDLE_VALUE; ++attempt) {
        char name[40];
        std::snprintf(name, sizeof name, ".dovrak-%016llx.tmp",
                      static_cast<unsigned long long>(RandomNumber() + static_cast<unsigned>(attempt)));
        temp = folder + name;
        // CREATE_NEW fails if the name exists, so no other file is overwritten; only that failure
        // leads to another attempt with a new name.
        h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return static_cast<int>(GetLastError());
    }
    if (h == INVALID_HANDLE_VALUE)
        return ERROR_FILE_EXISTS;

    bool ok = true;
    DWORD error = 0;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (ok && left > 0) {
        DWORD put = 0;
        DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        // A write that succeeds with zero bytes counts as a failure, or the loop might never end.
        ok = WriteFile(h, data, chunk, &put, nullptr) && put > 0;
        data += put;
        left -= put;
    }
    // The content must reach the disk before the rename, or a crash could leave the target's name
    // on incomplete data.
    ok = ok && FlushFileBuffers(h);
    // Read at once, before CloseHandle can change the last error.
    if (!ok)
        error = GetLastError();
    if (!CloseHandle(h) && ok) {
        ok = false;
        error = GetLastError();
    }
    // A reader that did not share deletion holds the old file for a moment: try again briefly.
    for (int attempt = 0; ok && attempt < 20; ++attempt) {
        if (MoveFileExA(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return 0;
        error = GetLastError();
        // Only these two errors are worth waiting out; 20 attempts with 5 ms pauses give a reader
        // roughly 100 ms.
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)
            break;
        Sleep(5);
    }
    // Reached only on failure, when the temporary file has not taken the target's place and has to
    // go.
    DeleteFileA(temp.c_str());
    // A failure must not return 0, which means success to the caller.
    return error ? static_cast<int>(error) : ERROR_WRITE_FAULT;
}

} // namespace dovrak::os
