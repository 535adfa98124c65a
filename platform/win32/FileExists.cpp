#include "platform/ProgramInfo.h"

#include <windows.h>

namespace fendrel::platform {

// A folder of the name counts as missing.
bool FileExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

// The volume and the file's index on it, which every name of the file shares; false when the
// file cannot be opened.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& identity)
{
    // Neither read nor write access is needed to ask, and no one else's use stands in the way.
    HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = GetFileInformationByHandle(file, &identity);
    CloseHandle(file);
    return known;
}

} // namespace

bool IsSameFile(const std::string& path, const std::string& otherPath)
{
    BY_HANDLE_FILE_INFORMATION one{};
    BY_HANDLE_FILE_INFORMATION other{};
    return FileIdentity(path, one) && FileIdentity(otherPath, other) &&
           one.dwVolumeSerialNumber == other.dwVolumeSerialNumber && one.nFileIndexHigh == other.nFileIndexHigh &&
           one.nFileIndexLow == other.nFileIndexLow;
}

bool FolderExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The process start adds ".exe" to a program named without an extension, so either file will do.
bool ProgramExists(const std::string& path) { return FileExists(path) || FileExists(path + ".exe"); }

} // namespace fendrel::platform
