#include "qt/app/Program.h"
#include "qt/app/StartOptions.h"
#include "qt/common/QtUserDialogs.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (!fendrel::ApplyStartOptions(argc, argv, std::cerr))
        return 1;

    fendrel::QtUserDialogs dialogs;
    fendrel::Program program(dialogs, fendrel::ProgramRunner::Native(), fendrel::OwnFolderAdvice(argc, argv));
    program.Show();
    return application.exec();
}
