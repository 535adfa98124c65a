#include "qt/app/Program.h"

#include "flows/StartOptions.h"
#include "qt/common/AfterFirstPaint.h"
#include "qt/common/Pictures.h"

#include <QApplication>

namespace fendrel {

Program::Program(UserDialogs& dialogs, const ProgramRunner& programs, const std::string& saveAdvice)
    : jobs_(programs),
      jobTimer_(jobs_),
      mainWindow(dialogs, jobs_, saveAdvice),
      createDiskDialog(dialogs, debugWindow, jobs_),
      diskTools(mainWindow.DiskToolControls(), mainWindow.Settings(), dialogs, debugWindow, createDiskDialog, jobs_)
{
    mainWindow.AttachInfoWindows(debugWindow, aboutWindow);
    // Drawn at four sizes for the window manager, which can show the window without it first.
    AfterFirstPaint(mainWindow, [] { QApplication::setWindowIcon(PictureIcon("fendrel")); });
    // The main window ends the run itself, whatever other windows are still shown.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&mainWindow, &MainWindow::Closed, qApp, &QCoreApplication::quit);
}

void Program::Show() { mainWindow.show(); }

int RunProgram(const std::vector<std::string>& arguments, UserDialogs& dialogs, std::ostream& errors)
{
    if (!ApplyStartOptions(arguments, dialogs, errors))
        return 1;
    Program program(dialogs, ProgramRunner::Native(), OwnFolderAdvice(arguments));
    program.Show();
    return QApplication::exec();
}

} // namespace fendrel
