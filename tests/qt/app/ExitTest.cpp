#include "ProgramFixture.h"

#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalSpy>
#include <QTimer>

#include <filesystem>

namespace fendrel::test {
namespace {

class ExitTest : public ProgramTest {
protected:
    void SetUp() override
    {
        WriteSettingsFiles(config, "0315151\r\n", "/vm/disk.qcow2\r\n", "");
        Start();
    }

    const std::string config = "5\r\n6\r\n1\r\n/opt/qemu\r\n\r\n1\r\nEOF\r\n";
};

TEST_F(ExitTest, ExitWritesTheProgramSettingsOnlyAndEndsTheProgram)
{
    QSignalSpy closed(&Main(), &MainWindow::Closed);
    Main().move(40, 30);
    Find<QComboBox>("CboCPU").setEditText("486");
    Click("Button1");

    EXPECT_EQ(folder.Read("config.ini").substr(0, 8), "30\r\n40\r\n");
    EXPECT_EQ(folder.Read("machine0.ini"), "0315151\r\n"); // the changed CPU is not saved
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Main().isVisible());
}

TEST_F(ExitTest, TheCloseBoxEndsTheProgramWritingNothing)
{
    QSignalSpy closed(&Main(), &MainWindow::Closed);
    Main().move(40, 30);
    Main().close();

    EXPECT_EQ(folder.Read("config.ini"), config);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Main().isVisible());
}

TEST_F(ExitTest, ClosingTheMainWindowEndsTheRunWhileTheDebugWindowIsShown)
{
    program->debugWindow.print("a line");
    QTimer::singleShot(0, &Main(), [this] { Main().close(); });
    // Only a guard against a hang: a run that does not end fails.
    QTimer::singleShot(std::chrono::seconds(30), [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(ExitTest, SaveConfigWritesProfilePathsAndProgramSettings)
{
    Find<QComboBox>("CboCPU").setEditText("Haswell");
    Click("SpeedButton3");
    EXPECT_EQ(folder.Read("machine0.ini"), "0315181\r\n");
    EXPECT_EQ(folder.Read("config.ini").substr(0, 9), "5\r\n6\r\n1\r\n");
    EXPECT_TRUE(Main().isVisible());
}

TEST_F(ExitTest, SettingsThatCannotBeWrittenAreReportedAndExitKeepsTheWindow)
{
    std::filesystem::remove("config.ini");
    std::filesystem::create_directory("config.ini");
    Click("SpeedButton3");
    Click("Button1");

    ASSERT_EQ(dialogs.Errors().size(), 2u);
    EXPECT_EQ(dialogs.Errors()[0].rfind("Could not save config.ini: ", 0), 0u) << dialogs.Errors()[0];
    EXPECT_TRUE(Main().isVisible());
}

TEST_F(ExitTest, AboutWaitsForItsOkAndLeavesTheMainWindowAsItWas)
{
    const QPoint place = Main().pos();
    bool aboutWasShown = false;
    AnswerNextModal([&](QWidget& modal) {
        aboutWasShown = &modal == &program->aboutWindow;
        modal.findChild<QAbstractButton*>("SpeedButton1")->click();
    });
    Click("SpeedButton1");
    EXPECT_TRUE(aboutWasShown);
    EXPECT_FALSE(program->aboutWindow.isVisible());
    EXPECT_EQ(Main().pos(), place);
    EXPECT_FALSE(Blinking());
}

} // namespace
} // namespace fendrel::test
