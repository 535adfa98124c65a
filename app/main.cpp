#include "Program.h"
#include "Process.h"
#include "QtUserDialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(":/pictures/fendrel.svg"));

    fendrel::QtUserDialogs dialogs;
    fendrel::Program program(dialogs, fendrel::platform::StartProcess);
    program.Show();
    return application.exec();
}
