/*
 * Finds the settings folder the command line asks for and makes it the working folder.
 * ApplyStartOptions turns argv into a list, lets RequestedConfigFolder pick a folder or none, and
 * enters it; an exception on the way becomes a message and a false result. OwnFolderAdvice uses
 * the same search, but only to word a hint. The environment is passed in as a function, so the
 * search does not depend on the real one.
 */
#include "qt/app/StartOptions.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace fendrel {

namespace {

constexpr std::string_view ConfigFolderOption = "--config-folder";

// XDG locations must be absolute; anything else counts as not set.
const char* AbsolutePath(const EnvironmentLookup& environment, const char* name)
{
    const char* value = environment(name);
    // An empty value fails too, as its first character is the terminator.
    return value && value[0] == '/' ? value : nullptr;
}

std::filesystem::path DefaultConfigFolder(const EnvironmentLookup& environment)
{
    if (const char* config = AbsolutePath(environment, "XDG_CONFIG_HOME"))
        return std::filesystem::path(config) / "fendrel";
    if (const char* home = AbsolutePath(environment, "HOME"))
        return std::filesystem::path(home) / ".config" / "fendrel";
    throw std::runtime_error("neither XDG_CONFIG_HOME nor HOME names a folder for the settings");
}

std::vector<std::string> ArgumentsOf(int argc, const char* const argv[])
{
    // With argc 0 both ends are argv, giving an empty list and not a range that runs backwards.
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

const char* SystemEnvironment(const char* name) { return std::getenv(name); }

} // namespace

std::optional<std::filesystem::path> RequestedConfigFolder(const std::vector<std::string>& arguments,
                                                           const EnvironmentLookup& environment)
{
    std::optional<std::string> named; // the last one counts; empty asks for the default
    for (const std::string_view argument : arguments) {
        // The exact match goes first, so in the next test the argument is longer than the option
        // and the index is in range. "--config-folder=/a" names "/a", "--config-folder=" asks for
        // the default, and "--config-folders" is passed over.
        if (argument == ConfigFolderOption)
            named = "";
        else if (argument.starts_with(ConfigFolderOption) && argument[ConfigFolderOption.size()] == '=')
            named = std::string(argument.substr(ConfigFolderOption.size() + 1));
    }
    if (!named)
        return std::nullopt;
    if (named->empty())
        return DefaultConfigFolder(environment);
    return std::filesystem::path(*named);
}

std::string OwnFolderAdvice(const std::vector<std::string>& arguments, const EnvironmentLookup& environment)
{
    if (RequestedConfigFolder(arguments, environment))
        return {};
    try {
        return "Fendrel can keep its settings in your own folder, " + DefaultConfigFolder(environment).string() +
               ": start it with " + std::string(ConfigFolderOption) + ".";
    } catch (const std::runtime_error&) {
        // With no default folder to name, the advice shows the form that takes a folder.
        return "Fendrel can keep its settings in a folder of your own: start it with " +
               std::string(ConfigFolderOption) + "=<folder>.";
    }
}

std::string OwnFolderAdvice(int argc, const char* const argv[])
{
    return OwnFolderAdvice(ArgumentsOf(argc, argv), SystemEnvironment);
}

void EnterConfigFolder(const std::filesystem::path& folder)
{
    // Comes first, since a missing folder cannot be entered; one that exists already is no error.
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
}

bool ApplyStartOptions(int argc, const char* const argv[], std::ostream& errors)
{
    try {
        if (const auto folder = RequestedConfigFolder(ArgumentsOf(argc, argv), SystemEnvironment))
            EnterConfigFolder(*folder);
        return true;
    } catch (const std::exception& failure) {
        errors << "fendrel: cannot use the settings folder: " << failure.what() << '\n';
        return false;
    }
}

} // namespace fendrel
