// The whole program with the real emulator, from start to Exit, for the test that the emulator
// outlives it. Run in a folder with settings files; the first argument is typed into the extra
// options. Debug is ticked and Launch pressed; once the watch over the emulator has ended, Exit
// is pressed, the machine is not saved, and the program ends as it always does. The debug log
// goes to stdout; any other box the program showed goes to stderr and makes the exit status 1.
#include "qt/app/Program.h"
#include "qt/infowindows/DebugWindow.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPlainTextEdit>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e_outcome_launch_and_exit <extra options>\n");
        return 2;
    }
    fendrel::test::Application();
    fendrel::test::ScriptedDialogs dialogs;
    {
        fendrel::Program program(dialogs, fendrel::ProgramRunner::Native());
        program.Show();
        program.mainWindow.findChild<QCheckBox*>("ChkDebug")->setChecked(true);
        program.mainWindow.findChild<QPlainTextEdit*>("TxtCustom")->setPlainText(argv[1]);
        program.mainWindow.findChild<QAbstractButton*>("SpeedButton2")->click();
        const bool watchOver = fendrel::test::RunEventsUntil([&] {
            const std::string log = program.debugWindow.Log();
            return log.find("(still running after ") != std::string::npos ||
                   log.find(" ended with ") != std::string::npos;
        });
        // The typed options are a change of the machine that Exit asks about: it is not saved.
        dialogs.AnswerWithCancel(fendrel::UserDialogs::Reply::No);
        program.mainWindow.findChild<QAbstractButton*>("Button1")->click();
        std::printf("%s", program.debugWindow.Log().c_str());
        if (!watchOver)
            return 3;
    }
    bool shown = false;
    for (const auto& call : dialogs.Calls()) {
        if (call.kind == fendrel::test::ScriptedDialogs::Kind::QuestionWithCancel)
            continue;
        std::fprintf(stderr, "shown: %s\n", call.text.c_str());
        shown = true;
    }
    return shown ? 1 : 0;
}
