#include "platform/SystemText.h"
#include "qt/app/ApplicationStart.h"
#include "qt/app/Program.h"
#include "qt/common/QtUserDialogs.h"

#include <iostream>

int main(int argc, char* argv[])
{
    const auto application = fendrel::StartApplication(argc, argv);
    fendrel::QtUserDialogs dialogs;
    return fendrel::RunProgram(fendrel::platform::ProgramArguments(argc, argv), dialogs, std::cerr);
}
