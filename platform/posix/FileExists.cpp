/*
 * Answers questions about paths through stat, which follows symbolic links: a link counts as its
 * target, a dangling one as missing.
 */
#include "platform/ProgramInfo.h"

#include <sys/stat.h>

namespace fendrel::platform {

// A folder of the name counts as missing.
bool FileExists(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

// Device and inode together identify a file, so hard links compare equal; a path that can't be
// looked up gives false.
bool IsSameFile(const std::string& path, const std::string& otherPath)
{
    struct stat one {};
    struct stat other {};
    return stat(path.c_str(), &one) == 0 && stat(otherPath.c_str(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

bool FolderExists(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool ProgramExists(const std::string& path) { return FileExists(path); }

} // namespace fendrel::platform
