#pragma once

#include "AboutWindow.h"
#include "DebugWindow.h"
#include "DiskTools.h"
#include "FrmCreateDSK.h"
#include "MainWindow.h"
#include "JobTimer.h"
#include "JobWatch.h"
#include "UserDialogs.h"

namespace fendrel {

// The program's windows, each made once, in this order, and living for the whole run. Only the
// main window is shown; closing it by any means ends the program.
class Program {
public:
    Program(UserDialogs& dialogs, const ProgramRunner& programs);

    void Show();

private:
    JobWatch jobs_;
    JobTimer jobTimer_;

public:
    TForm1 Form1;
    TDbg Dbg;
    TFrmAbout FrmAbout;
    TFrmCreateDSK FrmCreateDSK;
    DiskTools Tools;  // the image tools and drive slots of Form1
};

} // namespace fendrel
