#pragma once

#include "Process.h"

#include <string>
#include <vector>

namespace fendrel::platform {

// As StartWatchedProcess, for a program given as its argument list. A failed start throws
// StartProcessError naming shownLine.
std::unique_ptr<WatchedProcess> SpawnWatched(const std::vector<std::string>& arguments, const std::string& logPath,
                                             const std::string& shownLine);

} // namespace fendrel::platform
