/*
 * Puts the logs under LOCALAPPDATA, or under the temporary folder when that variable is unset or
 * empty; the path is built, not created.
 */
#include "platform/PathText.h"
#include "platform/ProgramLogs.h"
#include "platform/SystemText.h"

namespace fendrel::platform {

std::filesystem::path LogFolder()
{
    const auto localData = EnvironmentVariable("LOCALAPPDATA");
    const std::filesystem::path cache =
        localData && !localData->empty() ? FilePath(*localData) : std::filesystem::temp_directory_path();
    return cache / "Fendrel" / "logs";
}

} // namespace fendrel::platform
