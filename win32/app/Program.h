#pragma once

#include "jobs/JobWatch.h"
#include "win32/app/MainWindow.h"
#include "win32/common/Pictures.h"
#include "win32/common/Win32UserDialogs.h"
#include "win32/disktools/CreateDiskDialog.h"
#include "win32/infowindows/AboutWindow.h"
#include "win32/infowindows/DebugWindow.h"

#include <memory>
#include <string>

namespace fendrel::win32 {

// The program's windows, each made once, in this order, and living for the whole run: the main
// window, then the debug window, the About window and the Create Disk dialog, which are made
// once the main window has been painted (or its first key pressed), so that it shows sooner. Only the main window is
// shown; closing it by any means ends the run. The common controls and COM are set up before.
class Program {
public:
    // saveAdvice follows the message of a settings file that cannot be written (see SettingsFiles).
    explicit Program(const std::string& saveAdvice = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindow& Main() { return main_; }
    void Show();
    // Runs the windows until the main window closes; the exit code, 1 when there is no main window.
    int Run();

private:
    void MakeOtherWindows();

    Pictures pictures_;
    Win32UserDialogs dialogs_;
    JobWatch jobs_;
    MainWindow main_;
    std::unique_ptr<DebugWindow> debug_;
    std::unique_ptr<AboutWindow> about_;
    std::unique_ptr<CreateDiskDialog> createDisk_;
    HACCEL launchKeys_;
};

} // namespace fendrel::win32
