#pragma once

#include "flows/UserDialogs.h"

#include <functional>

namespace fendrel {

// Runs one handler's work; an error it raises (a process that cannot be started) is shown in the
// error dialog and ends only that work, so the window stays usable.
void ReportErrors(UserDialogs& dialogs, const std::function<void()>& work);

} // namespace fendrel
