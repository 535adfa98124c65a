/*
 * Builds and shows the program for a test, and gives the tests short ways to press a button, read
 * the change indicator and write settings files.
 */
#include "tests/qt/app/ProgramFixture.h"

#include <QAbstractButton>
#include <QTimer>

namespace fendrel::test {

MainWindow& ProgramTest::Start(const std::string& saveAdvice)
{
    // On a second call the new program is built before the old one is destroyed; reset program
    // first where that matters.
    program = std::make_unique<Program>(dialogs, programs.Runner(), saveAdvice);
    program->Show();
    return Main();
}

void ProgramTest::Click(const char* name) { Find<QAbstractButton>(name).click(); }

bool ProgramTest::ArrowShown() { return !Find("imgPointer").isHidden(); }

bool ProgramTest::Blinking() { return Find<QTimer>("Timer1").isActive(); }

void ProgramTest::WriteSettingsFiles(const std::string& config, const std::string& machine, const std::string& hdd,
                                     const std::string& cdrom)
{
    folder.Write("config.ini", config);
    folder.Write("machine0.ini", machine);
    folder.Write("HDD.ini", hdd);
    folder.Write("CDROM.ini", cdrom);
}

} // namespace fendrel::test
