/*
 * Splits a command line at blanks and tabs outside double quotes. The quotes are dropped, and a
 * backslash is a byte like others, so it escapes nothing.
 */
#include "Process.h"

#include <utility>

namespace fendrel::platform {

std::vector<std::string> SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false; // a lone pair of quotes still makes an (empty) argument
    bool quoted = false;
    for (const char byte : commandLine) {
        if (byte == '"') {
            // Quotes may open mid-argument: a"b c"d gives the single argument ab cd.
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && (byte == ' ' || byte == '\t')) {
            // In a run of blanks only the first ends an argument; exchange leaves current empty
            // for the next.
            if (inArgument)
                arguments.push_back(std::exchange(current, {}));
            inArgument = false;
        } else {
            current += byte;
            inArgument = true;
        }
    }
    // Adds the last argument, which no blank ends, even when its quote was never closed.
    if (inArgument)
        arguments.push_back(std::move(current));
    return arguments;
}

} // namespace fendrel::platform
