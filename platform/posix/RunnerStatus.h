#pragma once

#include "platform/Process.h"

#include <optional>
#include <string>
#include <string_view>

namespace fendrel::platform {

// How a child ended, from the status waitpid gave for it.
ProcessEnd EndOfWaitStatus(int waitStatus);

// How the terminal runner hands back its emulator's end: "exit 1\n" or "signal 9\n", written in
// one go into a file the watch made empty beforehand.
std::string RunnerStatusText(const ProcessEnd& end);

// Nothing until a whole status line is there.
std::optional<ProcessEnd> ReadRunnerStatus(std::string_view text);

} // namespace fendrel::platform
