#pragma once

#include "flows/UserDialogs.h"
#include "platform/SettingsFolder.h"
#include "platform/SystemText.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace fendrel {

// The settings folder asked for on the command line: nothing without --config-folder, the folder
// after "=" when one is given, else the user's own settings folder (platform::UserSettingsFolder).
// Arguments that are not this option are left to others. Throws std::runtime_error when the own
// folder is asked for and the environment names none.
std::optional<std::filesystem::path> RequestedConfigFolder(const std::vector<std::string>& arguments,
                                                           const platform::EnvironmentLookup& environment);

// Said when a settings file cannot be written: how --config-folder keeps the settings in the
// user's own folder. Empty when the arguments use it already.
std::string OwnFolderAdvice(const std::vector<std::string>& arguments,
                            const platform::EnvironmentLookup& environment = platform::EnvironmentVariable);

// Makes folder (and its parents) when missing and makes it the working folder, where the settings
// files are read and written. Throws std::filesystem::filesystem_error when that fails.
void EnterConfigFolder(const std::filesystem::path& folder);

// Program start: enters the folder the arguments ask for, if any. When that fails it says why on
// errors, for a terminal, and in an error box, for a start from the desktop, and returns false:
// the program then ends with status 1.
bool ApplyStartOptions(const std::vector<std::string>& arguments, UserDialogs& dialogs, std::ostream& errors,
                       const platform::EnvironmentLookup& environment = platform::EnvironmentVariable);

} // namespace fendrel
