#include "ProgramInfo.h"

#include <sys/stat.h>

namespace fendrel::platform {

// A folder of the name counts as missing.
bool FileExists(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool FolderExists(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool ProgramExists(const std::string& path) { return FileExists(path); }

} // namespace fendrel::platform
