#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fendrel::platform {

// A terminal program and the option after which it takes the command to run, with its arguments.
struct TerminalProgram {
    std::string path;
    std::string commandOption; // "-e", "-x" or "--"

    bool operator==(const TerminalProgram&) const = default;
};

// The desktop's terminal: the one $TERMINAL names (terminalVariable; a name is looked for in
// searchPath, as $PATH), else x-terminal-emulator, else the first of a few common ones found in
// searchPath. A program of a name we know is told its command its own way; any other by "-e".
std::optional<TerminalProgram> FindTerminal(const std::optional<std::string>& terminalVariable,
                                            const std::string& searchPath);

// The arguments that start terminal with command inside it.
std::vector<std::string> TerminalArguments(const TerminalProgram& terminal, const std::vector<std::string>& command);

} // namespace fendrel::platform
