/*
 * Works the main window through its controls and checks what a click on SpeedButton2 leads to: a
 * recorded process start, a dialog or a line in the debug window. The fixture writes the same
 * settings files and then starts the program, so a test changes only the controls it is about.
 * Started commands collect in one list, which is why the tests count its entries.
 */
#include "ProgramFixture.h"

#include "Launch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace fendrel::test {
namespace {

class LaunchTest : public ProgramTest {
protected:
    void SetUp() override
    {
        WriteSettingsFiles("5\r\n5\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n", "0315151\r\n", "/vm/disk.qcow2\r\n",
                           "");
        Start();
    }
};

TEST_F(LaunchTest, StartsTheLineBuiltFromWhatTheControlsShow)
{
    Find<QComboBox>("CboCPU").setEditText("pentium3");
    Find<QPlainTextEdit>("TxtCustom").setPlainText("-snapshot");
    Click("SpeedButton2");

    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], BuildCommandLine(Settings()));
    EXPECT_NE(started[0].find(" -cpu pentium3 "), std::string::npos);
    EXPECT_NE(started[0].find("\"/vm/disk.qcow2\""), std::string::npos);
    EXPECT_NE(started[0].find(" -snapshot"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix.
    EXPECT_EQ(started[0].rfind("\"/opt/qemu/qemu-system-x86_64", 0), 0u);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(LaunchTest, BothDrivesEmptyIsRefusedWithAMessageAndStartsNothing)
{
    // The field is not blank here: a text as short as two characters still counts as an empty
    // drive.
    Find<QLineEdit>("EdtImage").setText("ab");
    Click("SpeedButton2");
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Both drives are empty"});
}

TEST_F(LaunchTest, EchoesTheLineToTheDebugWindowOnlyWhileDebugIsTicked)
{
    Click("SpeedButton2");
    EXPECT_FALSE(program->Dbg.isVisible());
    EXPECT_EQ(program->Dbg.Log(), "");

    Find<QCheckBox>("ChkDebug").click();
    Click("SpeedButton2");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_TRUE(program->Dbg.isVisible());
    // The log holds only the second line, as the box was not ticked at the first click.
    EXPECT_EQ(program->Dbg.Log(), started[1] + "\r\n");
}

TEST_F(LaunchTest, AFailedStartShowsItsErrorAndTheWindowStaysUsable)
{
    Find<QCheckBox>("ChkDebug").click();
    failStartWith = "Failed to execute \"/opt/qemu/qemu-system-x86_64\" : 2";
    Click("SpeedButton2");
    EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{failStartWith});
    EXPECT_TRUE(Form1().isVisible());
    // The line was echoed before the start failed.
    EXPECT_NE(program->Dbg.Log(), "");

    failStartWith.clear();
    Click("SpeedButton2");
    // The failed start left no entry, so the second click's is the only one.
    EXPECT_EQ(started.size(), 1u);
}

} // namespace
} // namespace fendrel::test
