#pragma once

#include "qt/app/Program.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrograms.h"

#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fendrel::test {

// The whole program as it starts, with dialogs answered by script and programs played by script.
// Settings files written before Start() are what the program finds.
class ProgramTest : public GuiTest {
protected:
    // saveAdvice as the program's start hands it over.
    MainWindow& Start(const std::string& saveAdvice = {});

    MainWindow& Main() { return program->mainWindow; }
    MachineSettings& Settings() { return Main().Settings(); }

    template <typename Control = QWidget>
    Control& Find(const char* name)
    {
        auto* control = Main().findChild<Control*>(name);
        if (!control)
            throw std::runtime_error(std::string("no control named ") + name);
        return *control;
    }

    void Click(const char* name);
    bool ArrowShown();
    bool Blinking();

    // Writes the four settings files as a previous run's Save Config and Exit would have.
    void WriteSettingsFiles(const std::string& config, const std::string& machine, const std::string& hdd,
                            const std::string& cdrom);

    ScriptedDialogs dialogs;
    ScriptedPrograms programs;
    std::unique_ptr<Program> program;
};

} // namespace fendrel::test
