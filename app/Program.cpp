#include "Program.h"

#include "Pictures.h"

#include <QApplication>

namespace fendrel {

Program::Program(UserDialogs& dialogs, const ProgramRunner& programs)
    : jobs_(programs), jobTimer_(jobs_), Form1(dialogs, jobs_),
      FrmCreateDSK(dialogs, Dbg, jobs_),
      Tools(Form1, Form1.Settings(), dialogs, Dbg, FrmCreateDSK, jobs_)
{
    Form1.AttachInfoWindows(Dbg, FrmAbout);
    QApplication::setWindowIcon(SvgIcon(":/pictures/fendrel.svg"));
    // A tool window does not count as the last window, so the main window ends the run itself.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&Form1, &TForm1::Closed, qApp, &QCoreApplication::quit);
}

void Program::Show() { Form1.show(); }

} // namespace fendrel
