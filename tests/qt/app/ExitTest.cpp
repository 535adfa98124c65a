/*
 * Covers the ways the program ends and what each of them writes. Exit (Button1) stores the program
 * settings in config.ini, while the close box leaves that file alone; both ask first when the
 * machine has changed or a conversion is running. Answers are handed to dialogs before the click
 * or close that raises the question, and a QSignalSpy counts the Closed signals, so a refused
 * close shows as zero. The remaining tests cover Save Config, a settings file that cannot be
 * written, and the About window.
 */
#include "tests/qt/app/ProgramFixture.h"

#include "qt/common/TextBorder.h"
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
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

    // Kept as a member so that tests can check that config.ini still holds exactly what SetUp
    // wrote. The first two lines are the window's top and left, here 5 and 6.
    const std::string config = "5\r\n6\r\n1\r\n/opt/qemu\r\n\r\n1\r\nEOF\r\n";
};

TEST_F(ExitTest, ExitWritesTheProgramSettingsOnlyAndEndsTheProgram)
{
    QSignalSpy closed(&Main(), &MainWindow::Closed);
    Main().move(40, 30);
    Find<QComboBox>("CboCPU").setEditText("486");
    dialogs.AnswerWithCancel(UserDialogs::Reply::No);
    Click("Button1");

    EXPECT_EQ(dialogs.QuestionsWithCancel(), std::vector<std::string>{"Save the machine before closing?"});
    // The top comes before the left, so move(40, 30) is stored as 30, then 40. The eight
    // characters compared are those two lines with their line ends.
    EXPECT_EQ(folder.Read("config.ini").substr(0, 8), "30\r\n40\r\n");
    EXPECT_EQ(folder.Read("machine0.ini"), "0315151\r\n"); // the changed CPU is not saved
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Main().isVisible());
}

TEST_F(ExitTest, TheCloseBoxAsksBeforeItDropsAChangedMachine)
{
    QSignalSpy closed(&Main(), &MainWindow::Closed);
    Find<QRadioButton>("OptBoot1").click();
    dialogs.AnswerWithCancel(UserDialogs::Reply::Cancel);
    Main().close();
    // Cancel keeps the window open and the change pending, so the next close asks again.
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(closed.count(), 0);

    dialogs.AnswerWithCancel(UserDialogs::Reply::Yes);
    Main().close();
    EXPECT_EQ(dialogs.QuestionsWithCancel().size(), 2u);
    EXPECT_EQ(folder.Read("machine0.ini"), "0315151\r\nBoot=CdRom\r\n") << "saved as Save Config saves";
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Main().isVisible());
}

TEST_F(ExitTest, ClosingWhileQemuImgConvertsAsksAndExitWritesNothingUnlessItGoesOn)
{
    QSignalSpy closed(&Main(), &MainWindow::Closed);
    Main().move(40, 30);
    Find<QLineEdit>("EdtImgInput").setText(Text(folder / "in.qcow2"));
    Find<QLineEdit>("EdtImgOutput").setText(Text(folder / "out.vdi"));
    // An end of std::nullopt leaves the job running, so the conversion is still under way when the
    // window is told to close.
    programs.Next({"", std::nullopt});
    Click("SpeedButton8");
    const std::string question =
        "qemu-img is still converting in.qcow2. Close Fendrel anyway? It will finish, but you will not see how it "
        "ended.";

    dialogs.AnswerQuestion(false);
    Click("Button1");
    dialogs.AnswerQuestion(false);
    Main().close();
    EXPECT_EQ(dialogs.Questions(), (std::vector<std::string>{question, question}));
    EXPECT_TRUE(Main().isVisible());
    // The window has moved and Exit was clicked, yet the file is untouched: the question comes
    // before any writing.
    EXPECT_EQ(folder.Read("config.ini"), config);

    dialogs.AnswerQuestion(true);
    Click("Button1");
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(folder.Read("config.ini").substr(0, 8), "30\r\n40\r\n");
}

TEST_F(ExitTest, TheCloseBoxEndsTheProgramWritingNothing)
{
    QSignalSpy closed(&Main(), &MainWindow::Closed);
    // Moving the window does not count as a change to the machine, so no question is expected. The
    // new position is dropped, where Exit would have stored it.
    Main().move(40, 30);
    Main().close();

    EXPECT_EQ(folder.Read("config.ini"), config);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Main().isVisible());
}

TEST_F(ExitTest, ClosingTheMainWindowEndsTheRunWhileTheDebugWindowIsShown)
{
    // With this second window open, Qt's rule of quitting when the last window closes does not
    // apply, so closing the main window has to end the run itself.
    program->debugWindow.print("a line");
    // The close waits for the event loop, since asking an application to quit before exec() runs
    // has no effect.
    QTimer::singleShot(0, &Main(), [this] { Main().close(); });
    // Only a guard against a hang: a run that does not end fails.
    QTimer::singleShot(std::chrono::seconds(30), [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(ExitTest, SaveConfigWritesProfilePathsAndProgramSettings)
{
    Find<QComboBox>("CboCPU").setEditText("Haswell");
    Click("SpeedButton3");
    // Choosing Haswell turns the sixth digit from 5 into 8 and leaves the others alone.
    EXPECT_EQ(folder.Read("machine0.ini"), "0315181\r\n");
    EXPECT_EQ(folder.Read("config.ini").substr(0, 9), "5\r\n6\r\n1\r\n");
    EXPECT_TRUE(Main().isVisible());
}

TEST_F(ExitTest, SaveConfigKeepsTheOptionsTheBootDriveAndFullScreenForTheNextStart)
{
    // The line break and the quotes are there to show that options of several lines survive the
    // trip through the saved file.
    Find<QPlainTextEdit>("TxtCustom").setPlainText("-kernel /vm/vmlinuz\n-append \"console=ttyS0\"");
    Find<QRadioButton>("OptBoot1").click();
    Find<QCheckBox>("ChkFullScreen").click();
    Click("SpeedButton3");
    EXPECT_FALSE(Blinking());

    // This Start reads the files just saved. Filling the controls from them must not count as a
    // change, hence the last check.
    Start();
    EXPECT_EQ(Find<QPlainTextEdit>("TxtCustom").toPlainText(), "-kernel /vm/vmlinuz\n-append \"console=ttyS0\"");
    EXPECT_TRUE(Find<QRadioButton>("OptBoot1").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("ChkFullScreen").isChecked());
    EXPECT_FALSE(Blinking());
}

// The program's start hands over how the user could keep the settings elsewhere.
TEST_F(ExitTest, SettingsThatCannotBeWrittenNameTheFolderAndExitAsksWhetherToCloseWithoutThem)
{
    Start("Start it with --config-folder.");
    std::filesystem::remove("config.ini");
    // A folder in the file's place makes writing fail for every user, root included, which
    // removing write permission would not.
    std::filesystem::create_directory("config.ini");
    Click("SpeedButton3");
    ASSERT_EQ(dialogs.Errors().size(), 1u);
    const std::string error = dialogs.Errors()[0];
    EXPECT_EQ(error, "Could not save config.ini in " + std::filesystem::current_path().string() + ": Is a directory" +
                         "\n\nStart it with --config-folder.");

    QSignalSpy closed(&Main(), &MainWindow::Closed);
    dialogs.AnswerQuestion(false);
    Click("Button1");
    EXPECT_TRUE(Main().isVisible());
    dialogs.AnswerQuestion(true);
    Click("Button1");
    // Each click on Exit tries to save again and asks anew, so the same question is recorded
    // twice, once for No and once for Yes.
    EXPECT_EQ(dialogs.Questions(), std::vector<std::string>(2, error + "\n\nClose Fendrel without saving?"));
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ExitTest, AboutWaitsForItsOkAndLeavesTheMainWindowAsItWas)
{
    const QPoint place = Main().pos();
    bool aboutWasShown = false;
    // Set up before the click, because the click does not return until the modal window is closed.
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
