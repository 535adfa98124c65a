#pragma once

#include "AboutWindow.h"
#include "DebugWindow.h"
#include "Launch.h"
#include "MainWindow.h"
#include "UserDialogs.h"

namespace fendrel {

// The program's windows, each made once, in this order, and living for the whole run. Only the
// main window is shown; closing it by any means ends the program.
class Program {
public:
    Program(UserDialogs& dialogs, ProcessStarter start);

    void Show();

    TForm1 Form1;
    TDbg Dbg;
    TFrmAbout FrmAbout;
    // The Create Disk dialog and the disk tools are made here, after the information windows.
};

} // namespace fendrel
