/*
 * Makes the Qt application first, since dialogs and windows need it, and returns RunProgram's
 * result as the exit status.
 */
#include "platform/SystemText.h"
#include "qt/app/Program.h"
#include "qt/common/QtUserDialogs.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    fendrel::QtUserDialogs dialogs;
    return fendrel::RunProgram(fendrel::platform::ProgramArguments(argc, argv), dialogs, std::cerr);
}
