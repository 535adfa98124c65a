/*
 * Builds the log folder's path under the user's cache folder, or the temporary folder when the
 * environment names none; it creates nothing.
 */
#include "platform/ProgramLogs.h"
#include "platform/posix/UserFolders.h"

#include <cstdlib>

namespace fendrel::platform {

const char* AbsolutePathIn(const char* variable)
{
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all give null; the pointer still belongs to the
    // environment.
    return value && value[0] == '/' ? value : nullptr;
}

namespace {

std::filesystem::path CacheFolder()
{
    if (const char* cache = AbsolutePathIn("XDG_CACHE_HOME"))
        return cache;
    if (const char* home = AbsolutePathIn("HOME"))
        return std::filesystem::path(home) / ".cache";
    return std::filesystem::temp_directory_path();
}

} // namespace

std::filesystem::path LogFolder() { return CacheFolder() / "fendrel" / "logs"; }

} // namespace fendrel::platform
