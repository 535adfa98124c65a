/*
 * Builds the QApplication first, as Qt widgets need it, then shows the program's window.
 */
#include "Program.h"
#include "QtUserDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    fendrel::QtUserDialogs dialogs;
    fendrel::Program program(dialogs, fendrel::ProgramRunner::Native());
    program.Show();
    return application.exec();
}
