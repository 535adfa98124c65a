#pragma once

#include "flows/UserDialogs.h"
#include "jobs/JobWatch.h"
#include "settings/SettingsFiles.h"

#include <string>
#include <vector>

namespace fendrel {

// How the user asks the main window to close.
enum class CloseRequest {
    Exit,     // the Exit button: writes config.ini as the window goes
    CloseBox, // the close box, or the system closing the window: writes nothing of its own
};

// Asks what closing now would leave behind, in this order: qemu-img jobs whose end would go
// unseen, then a machine that differs from the one last saved or restored (Yes saves as Save
// Config does). Exit then writes config.ini and, when that fails, asks whether to close without
// it. True when the window may close.
bool AgreeToClose(CloseRequest request, UserDialogs& dialogs, const JobWatch& jobs, SettingsFiles& files);

// The question for qemu-img jobs still running, naming the first; empty when there are none.
std::string RunningJobsQuestion(const std::vector<JobTask>& tasks);

} // namespace fendrel
