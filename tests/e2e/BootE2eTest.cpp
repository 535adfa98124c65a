// The first launch a new user makes: the default machine boots a real rescue CD (grub-rescue-pc's)
// through the window, and the running emulator is asked over QMP what it got.
#include "qt/app/Program.h"
#include "tests/e2e/QmpClient.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QPlainTextEdit>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fendrel {
namespace {

using testing::QmpClient;

constexpr const char* RescueCd = "/usr/lib/grub-rescue/grub-rescue-cdrom.iso";

QJsonObject BlockDevice(const QJsonArray& devices, const QString& name)
{
    for (const QJsonValue device : devices)
        if (device["device"].toString() == name)
            return device.toObject();
    return {};
}

// The whole program in a working folder of its own, with the real programs of /usr/bin.
class BootE2eTest : public test::GuiTest {
protected:
    static void SetUpTestSuite()
    {
        // Hosts without a sound device would make the default machine's card fail; the emulator
        // inherits this.
        setenv("QEMU_AUDIO_DRV", "none", 1);
    }

    void SetUp() override { ASSERT_TRUE(std::filesystem::exists(RescueCd)) << "scripts/deps test installs it"; }

    // A new start of the program in the working folder.
    Program& Start()
    {
        program_.reset();
        program_ = std::make_unique<Program>(dialogs, ProgramRunner::Native());
        program_->Show();
        return *program_;
    }

    void Click(const char* name) { program_->mainWindow.findChild<QAbstractButton*>(name)->click(); }

    // The default machine with the rescue CD loaded, booting from it, reachable over QMP.
    void PrepareTheDefaultMachineWithTheRescueCd()
    {
        Click("Defaults");
        dialogs.Answer(RescueCd);
        Click("SpeedButton6"); // Load CD/DVD
        Click("OptBoot1");
        program_->mainWindow.findChild<QPlainTextEdit*>("TxtCustom")
            ->setPlainText(QString::fromStdString("-display none -qmp unix:" + socket_ + ",server=on,wait=off"));
    }

    // Asks the launched emulator whether it runs with the rescue CD in its drive, then ends it.
    void ExpectTheRescueCdRuns()
    {
        QmpClient qmp;
        qmp.Connect(QString::fromStdString(socket_));
        const QJsonValue status = qmp.Execute("query-status");
        EXPECT_TRUE(status["running"].toBool());
        EXPECT_EQ(status["status"].toString(), "running");
        const QJsonObject cd = BlockDevice(qmp.Execute("query-block").toArray(), "ide1-cd0");
        EXPECT_EQ(cd["inserted"]["file"].toString().toStdString(), RescueCd);
        EXPECT_EQ(qmp.Execute("qom-get", {{"path", "/machine"}, {"property", "boot"}})["order"].toString(), "d");
        EXPECT_TRUE(BlockDevice(qmp.Execute("query-block").toArray(), "ide0-hd0").isEmpty()) << "no disk";
        qmp.Quit();
        EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{});
        EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{});
    }

    test::ScriptedDialogs dialogs;
    std::string socket_ = folder.PathOf("qemu.sock");
    std::unique_ptr<Program> program_;
};

TEST_F(BootE2eTest, TheDefaultMachineBootsTheRescueCd)
{
    Start();
    PrepareTheDefaultMachineWithTheRescueCd();
    Click("SpeedButton2");
    ExpectTheRescueCdRuns();
}

// The boot drive and the extra options come back with the saved machine.
TEST_F(BootE2eTest, TheRescueCdBootsFromTheSavedMachineAfterARestart)
{
    Start();
    PrepareTheDefaultMachineWithTheRescueCd();
    Click("SpeedButton3"); // Save Config
    Start();               // a new window in the same folder
    Click("SpeedButton2");
    ExpectTheRescueCdRuns();
}

} // namespace
} // namespace fendrel
