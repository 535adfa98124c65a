#include "Program.h"

#include "Pictures.h"

#include <QApplication>

namespace fendrel {

Program::Program(UserDialogs& dialogs, const ProgramRunner& programs)
    : jobs_(programs), jobTimer_(jobs_), Form1(dialogs, jobs_),
      FrmCreateDSK(dialogs, Dbg, jobs_),
      Tools(Form1.DiskToolControls(), Form1.Settings(), dialogs, Dbg, FrmCreateDSK, jobs_)
{
    Form1.AttachInfoWindows(Dbg, FrmAbout);
    QApplication::setWindowIcon(SvgIcon(":/pictures/fendrel.svg"));
    // The main window ends the run itself, whatever other windows are still shown.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&Form1, &TForm1::Closed, qApp, &QCoreApplication::quit);
}

void Program::Show() { Form1.show(); }

} // namespace fendrel
