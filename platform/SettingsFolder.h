#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace fendrel::platform {

// Reads one environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The user's own folder for Fendrel's settings: on Windows %APPDATA%\Fendrel; elsewhere
// $XDG_CONFIG_HOME/fendrel, by default ~/.config/fendrel. The variables count only when they
// name an absolute path. Throws std::runtime_error, saying which are missing, when none does.
std::filesystem::path UserSettingsFolder(const EnvironmentLookup& environment);

} // namespace fendrel::platform
