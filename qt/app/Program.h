#pragma once

#include "flows/UserDialogs.h"
#include "jobs/JobWatch.h"
#include "qt/app/MainWindow.h"
#include "qt/common/JobTimer.h"
#include "qt/disktools/CreateDiskDialog.h"
#include "qt/disktools/DiskTools.h"
#include "qt/infowindows/AboutWindow.h"
#include "qt/infowindows/DebugWindow.h"

#include <ostream>
#include <string>
#include <vector>

namespace fendrel {

// The program's windows, each made once, in this order, and living for the whole run. Only the
// main window is shown; closing it by any means ends the program.
class Program {
public:
    // saveAdvice follows the message of a settings file that cannot be written (see SettingsFiles).
    Program(UserDialogs& dialogs, const ProgramRunner& programs, const std::string& saveAdvice = {});

    void Show();

private:
    JobWatch jobs_;
    JobTimer jobTimer_;

public:
    MainWindow mainWindow;
    DebugWindow debugWindow;
    AboutWindow aboutWindow;
    CreateDiskDialog createDiskDialog;
    DiskTools diskTools; // the image tools and drive slots of the main window
};

// The run once the application is made: the settings folder the arguments ask for, then the
// windows until the main window closes. The exit status; 1 when the folder cannot be used.
int RunProgram(const std::vector<std::string>& arguments, UserDialogs& dialogs, std::ostream& errors);

} // namespace fendrel
