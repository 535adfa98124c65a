#include "SettingsFolder.h"

#include "PathText.h"

#include <stdexcept>

namespace fendrel::platform {

std::filesystem::path UserSettingsFolder(const EnvironmentLookup& environment)
{
    if (const auto roaming = environment("APPDATA")) {
        const std::filesystem::path folder = FilePath(*roaming);
        if (folder.is_absolute())
            return folder / "Fendrel";
    }
    throw std::runtime_error("APPDATA names no folder for the settings");
}

} // namespace fendrel::platform
