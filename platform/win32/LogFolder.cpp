#include "platform/ProgramLogs.h"

#include <cstdlib>

namespace fendrel::platform {

std::filesystem::path LogFolder()
{
    const char* localData = std::getenv("LOCALAPPDATA");
    const std::filesystem::path cache =
        localData && localData[0] ? std::filesystem::path(localData) : std::filesystem::temp_directory_path();
    return cache / "Fendrel" / "logs";
}

} // namespace fendrel::platform
