/*
 * Finds the settings folder in the arguments and makes it the working folder. ApplyStartOptions
 * gets its answer from FolderFailure, which lets RequestedConfigFolder read the option and
 * EnterConfigFolder act on it, and turns their exceptions into one text. OwnFolderAdvice reads the
 * arguments the same way but changes nothing.
 */
#include "flows/StartOptions.h"

#include "platform/PathText.h"

#include <stdexcept>
#include <string_view>

namespace fendrel {

namespace {

constexpr std::string_view ConfigFolderOption = "--config-folder";

// Why the folder the arguments ask for cannot be used; nothing when it can, or none is asked for.
std::optional<std::string> FolderFailure(const std::vector<std::string>& arguments,
                                         const platform::EnvironmentLookup& environment)
{
    std::optional<std::filesystem::path> folder;
    try {
        folder = RequestedConfigFolder(arguments, environment);
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    if (!folder)
        return std::nullopt;
    // The folder is known by now, so the text names it. Only the error code's message is added,
    // because what() may hold the paths as well.
    try {
        EnterConfigFolder(*folder);
        return std::nullopt;
    } catch (const std::filesystem::filesystem_error& failure) {
        return platform::PathText(*folder) + ": " + failure.code().message();
    }
}

} // namespace

std::optional<std::filesystem::path> RequestedConfigFolder(const std::vector<std::string>& arguments,
                                                           const platform::EnvironmentLookup& environment)
{
    std::optional<std::string> named; // the last one counts; empty asks for the user's own folder
    for (const std::string_view argument : arguments) {
        // The bare option is handled first, so the longer match below has a character to look at
        // after the name. --config-folder=/tmp/a gives /tmp/a, while --config-folders is passed
        // over.
        if (argument == ConfigFolderOption)
            named = "";
        else if (argument.starts_with(ConfigFolderOption) && argument[ConfigFolderOption.size()] == '=')
            named = std::string(argument.substr(ConfigFolderOption.size() + 1));
    }
    if (!named)
        return std::nullopt;
    if (named->empty())
        return platform::UserSettingsFolder(environment);
    return platform::FilePath(*named);
}

std::string OwnFolderAdvice(const std::vector<std::string>& arguments, const platform::EnvironmentLookup& environment)
{
    if (RequestedConfigFolder(arguments, environment))
        return {};
    // When the environment names no folder for the user, the advice falls back to the form where
    // the user gives one.
    try {
        return "Fendrel can keep its settings in your own folder, " +
               platform::PathText(platform::UserSettingsFolder(environment)) + ": start it with " +
               std::string(ConfigFolderOption) + ".";
    } catch (const std::runtime_error&) {
        return "Fendrel can keep its settings in a folder of your own: start it with " +
               std::string(ConfigFolderOption) + "=<folder>.";
    }
}

void EnterConfigFolder(const std::filesystem::path& folder)
{
    // The folder must exist before it can be entered; create_directories accepts one that is there
    // already.
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
}

bool ApplyStartOptions(const std::vector<std::string>& arguments, UserDialogs& dialogs, std::ostream& errors,
                       const platform::EnvironmentLookup& environment)
{
    const auto failure = FolderFailure(arguments, environment);
    if (!failure)
        return true;
    // Flushed before the modal box opens, so a terminal shows the reason while the box waits.
    errors << "fendrel: cannot use the settings folder: " << *failure << '\n' << std::flush;
    dialogs.Error("Fendrel cannot use the settings folder: " + *failure + ".");
    return false;
}

} // namespace fendrel
