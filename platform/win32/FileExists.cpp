#include "ProgramInfo.h"

#include <windows.h>

namespace fendrel::platform {

// A folder of the name counts as missing.
bool FileExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The process start adds ".exe" to a program named without an extension, so either file will do.
bool ProgramExists(const std::string& path) { return FileExists(path) || FileExists(path + ".exe"); }

} // namespace fendrel::platform
