#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace fendrel {

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The settings folder asked for on the command line: nothing without --config-folder, the folder
// after "=" when one is given, else the user's configuration folder then "fendrel"
// ($XDG_CONFIG_HOME, by default ~/.config). Arguments that are not this option are left to others.
// Throws std::runtime_error when the default is asked for and there is no home folder to put it in.
std::optional<std::filesystem::path> RequestedConfigFolder(const std::vector<std::string>& arguments,
                                                           const EnvironmentLookup& environment);

// Said when a settings file cannot be written: how --config-folder keeps the settings in the
// user's own folder. Empty when the arguments use it already.
std::string OwnFolderAdvice(const std::vector<std::string>& arguments, const EnvironmentLookup& environment);
// The same for the program's arguments (argv[1...]) and environment.
std::string OwnFolderAdvice(int argc, const char* const argv[]);

// Makes folder (and its parents) when missing and makes it the working folder, where the settings
// files are read and written. Throws std::filesystem::filesystem_error when that fails.
void EnterConfigFolder(const std::filesystem::path& folder);

// Program start: enters the folder the arguments (argv[1...]) ask for, if any. On failure writes why
// to errors and returns false.
bool ApplyStartOptions(int argc, const char* const argv[], std::ostream& errors);

} // namespace fendrel
