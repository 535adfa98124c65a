// Fendrel's own start-up: the program's windows made and the main window shown with the settings
// of the working folder restored, as the program does it.
#include "bench/startup/ProbeReport.h"
#include "qt/app/Program.h"
#include "qt/common/QtUserDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    fendrel::QtUserDialogs dialogs;
    fendrel::Program program(dialogs, fendrel::ProgramRunner::Native());
    ReportWhenShown(program.mainWindow);
    program.Show();
    return application.exec();
}
