#pragma once

#include "AboutWindow.h"
#include "CreateDiskDialog.h"
#include "DebugWindow.h"
#include "DiskTools.h"
#include "JobTimer.h"
#include "JobWatch.h"
#include "MainWindow.h"
#include "UserDialogs.h"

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
