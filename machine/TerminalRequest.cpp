/*
 * Walks the arguments once, stepping over the value of each option it recognises as taking one, so
 * that value is not read as an option itself.
 */
#include "machine/TerminalRequest.h"

#include "machine/ExtraOptions.h"

#include <string_view>

namespace fendrel {

namespace {

// "stdio", "stdio,signal=off", or the same behind the "mon:" that multiplexes the monitor in.
bool IsStdioBackend(std::string_view value)
{
    if (value.starts_with("mon:"))
        value.remove_prefix(4);
    // Without a comma, find gives npos and substr keeps the whole value. "mon:stdio,signal=off" is
    // cut to "stdio,signal=off", then to "stdio".
    return value.substr(0, value.find(',')) == "stdio";
}

} // namespace

bool AsksForTerminal(const std::vector<std::string>& arguments)
{
    bool asks = false;
    bool curses = false; // the last display option wins
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = OptionName(arguments[i]);
        if (option == "-nographic") {
            asks = true;
            continue;
        }
        // The options below need a value, which a last argument cannot have; "-nographic" needs
        // none and is tested before.
        if (i + 1 == arguments.size())
            break;
        const std::string_view value = arguments[i + 1];
        if (option == "-display") {
            // "-display curses -display gtk" ends as false, whereas asks stays true once set.
            curses = value.substr(0, value.find(',')) == "curses";
            ++i;
        } else if (option == "-monitor" || option == "-serial" || option == "-chardev") {
            asks = asks || IsStdioBackend(value);
            ++i;
        }
    }
    return asks || curses;
}

} // namespace fendrel
