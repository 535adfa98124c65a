#include "platform/SettingsFolder.h"

#include "platform/PathText.h"

#include <cctype>
#include <stdexcept>

namespace fendrel::platform {

namespace {

// A drive with its root folder, or a share (\\server\...), as a roaming profile may be.
bool IsAbsolute(const std::string& path)
{
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    const bool drive =
        path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' && separator(path[2]);
    return drive || (path.size() >= 3 && separator(path[0]) && separator(path[1]));
}

} // namespace

std::filesystem::path UserSettingsFolder(const EnvironmentLookup& environment)
{
    if (const auto roaming = environment("APPDATA"); roaming && IsAbsolute(*roaming))
        return FilePath(*roaming) / "Fendrel";
    throw std::runtime_error("APPDATA names no folder for the settings");
}

} // namespace fendrel::platform
