#pragma once

#include <string>
#include <vector>

namespace fendrel {

// Whether an emulator started with these arguments talks to its terminal: "-nographic", a curses
// display, or a monitor, serial line or character device on "stdio". Only whole arguments count,
// so a kernel command line that mentions "-nographic" inside "-append" asks for nothing.
bool AsksForTerminal(const std::vector<std::string>& arguments);

} // namespace fendrel
