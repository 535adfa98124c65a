/*
 * Chooses the settings folder through the lookup it is given, XDG_CONFIG_HOME before HOME, and
 * throws when neither is usable.
 */
#include "platform/SettingsFolder.h"

#include <stdexcept>

namespace fendrel::platform {

namespace {

std::optional<std::string> AbsolutePath(const EnvironmentLookup& environment, const char* name)
{
    auto value = environment(name);
    // A relative path would change with the working folder, so it counts as unset, as an empty one
    // does.
    return value && value->starts_with('/') ? value : std::nullopt;
}

} // namespace

std::filesystem::path UserSettingsFolder(const EnvironmentLookup& environment)
{
    if (const auto config = AbsolutePath(environment, "XDG_CONFIG_HOME"))
        return std::filesystem::path(*config) / "fendrel";
    if (const auto home = AbsolutePath(environment, "HOME"))
        return std::filesystem::path(*home) / ".config" / "fendrel";
    throw std::runtime_error("neither XDG_CONFIG_HOME nor HOME names a folder for the settings");
}

} // namespace fendrel::platform
