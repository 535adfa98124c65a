/*
 * Examines the user's extra emulator options to find out what they ask for. ExtraArguments turns
 * the text into a list, and NamesOption and NamesSomethingToBoot search such a list, comparing
 * through OptionName so that both spellings match.
 */
#include "machine/ExtraOptions.h"

#include "machine/CommandLine.h"

#include <algorithm>
#include <array>

namespace fendrel {

namespace {

// Options that bring a medium of their own.
constexpr std::array<std::string_view, 11> BootMediumOptions{
    "-kernel", "-drive", "-blockdev", "-hda", "-hdb", "-hdc", "-hdd", "-cdrom", "-fda", "-fdb", "-pflash",
};

// "-boot n", "-boot order=cn" or "-boot once=n,menu=on": the drive letters of "order" (also
// written without its name, first) or "once" ask for the network.
bool BootsFromNetwork(std::string_view value)
{
    for (bool first = true; !value.empty(); first = false) {
        const auto comma = value.find(',');
        std::string_view part = value.substr(0, comma);
        value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
        const auto equals = part.find('=');
        // A part without "=" counts only in first place, where it stands for "order": "cn" asks
        // for the network.
        if (equals == std::string_view::npos && !first)
            continue;
        if (equals != std::string_view::npos) {
            const std::string_view key = part.substr(0, equals);
            // Other keys are passed over before their value is searched; otherwise the "n" in
            // "menu=on" would count as the network.
            if (key != "order" && key != "once")
                continue;
            part.remove_prefix(equals + 1);
        }
        if (part.find('n') != std::string_view::npos)
            return true;
    }
    return false;
}

} // namespace

std::string_view OptionName(std::string_view argument)
{
    // Takes off one dash only, so "--hda" becomes "-hda", the form the table uses.
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    return argument;
}

std::vector<std::string> ExtraArguments(const MachineSettings& settings)
{
    // The program is left empty because Arguments does not include it; only the splitting is
    // wanted.
    return CommandLine("").AddText(settings.ExtraOptions()).Arguments();
}

bool NamesOption(const std::vector<std::string>& arguments, std::string_view option)
{
    return std::any_of(arguments.begin(), arguments.end(),
                       [&](const std::string& argument) { return OptionName(argument) == option; });
}

bool NamesSomethingToBoot(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = OptionName(arguments[i]);
        if (std::find(BootMediumOptions.begin(), BootMediumOptions.end(), option) != BootMediumOptions.end())
            return true;
        // Stepping i past the value keeps it from being read as an option itself. A "-boot" at the
        // very end has no value and is passed over.
        if (option == "-boot" && i + 1 < arguments.size() && BootsFromNetwork(arguments[++i]))
            return true;
    }
    return false;
}

} // namespace fendrel
