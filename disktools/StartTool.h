#pragma once

#include "Launch.h"
#include "UserDialogs.h"

#include <string>

namespace fendrel {

// Starts the command; a failed start goes to the error dialog and gives false, so the caller
// skips what follows the start and the window stays usable.
bool StartTool(const ProcessStarter& start, UserDialogs& dialogs, const std::string& command);

} // namespace fendrel
