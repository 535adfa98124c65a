#include "platform/posix/TerminalChoice.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace fendrel::platform {

namespace {

struct KnownTerminal {
    std::string_view name;
    std::string_view commandOption;
};

// Looked for in this order after x-terminal-emulator; "-e" of gnome-terminal and xfce4-terminal
// takes the whole command as one string, so they are given theirs by "--" and "-x".
constexpr std::array KnownTerminals{
    KnownTerminal{"x-terminal-emulator", "-e"},
    KnownTerminal{"gnome-terminal", "--"},
    KnownTerminal{"konsole", "-e"},
    KnownTerminal{"xfce4-terminal", "-x"},
    KnownTerminal{"mate-terminal", "-x"},
    KnownTerminal{"alacritty", "-e"},
    KnownTerminal{"xterm", "-e"},
};

bool IsProgram(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

// A name with a slash is a path of its own; any other is looked for in the folders of searchPath
// (empty entries, which would mean the working folder, are passed over).
std::optional<std::string> Locate(const std::string& name, const std::string& searchPath)
{
    if (name.find('/') != std::string::npos)
        return IsProgram(name) ? std::optional(name) : std::nullopt;
    for (std::size_t start = 0; start <= searchPath.size();) {
        const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
        const std::string folder = searchPath.substr(start, end - start);
        if (!folder.empty() && IsProgram(std::filesystem::path(folder) / name))
            return (std::filesystem::path(folder) / name).string();
        start = end + 1;
    }
    return std::nullopt;
}

std::string CommandOptionOf(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    for (const KnownTerminal& known : KnownTerminals)
        if (name == known.name)
            return std::string(known.commandOption);
    return "-e";
}

} // namespace

std::optional<TerminalProgram> FindTerminal(const std::optional<std::string>& terminalVariable,
                                            const std::string& searchPath)
{
    if (terminalVariable && !terminalVariable->empty())
        if (const auto path = Locate(*terminalVariable, searchPath))
            return TerminalProgram{*path, CommandOptionOf(*path)};
    for (const KnownTerminal& known : KnownTerminals)
        if (const auto path = Locate(std::string(known.name), searchPath))
            return TerminalProgram{*path, std::string(known.commandOption)};
    return std::nullopt;
}

std::vector<std::string> TerminalArguments(const TerminalProgram& terminal, const std::vector<std::string>& command)
{
    std::vector<std::string> arguments{terminal.path, terminal.commandOption};
    arguments.insert(arguments.end(), command.begin(), command.end());
    return arguments;
}

} // namespace fendrel::platform
