/*
 * Checks the path from the controls through the Launch button to a started emulator and back to
 * its outcome. The programs object stands in for the system: it records each start in jobs, plays
 * back the output and end given to Next, and can report a file as missing or a start as failed. An
 * outcome arrives through the event loop, so tests wait for it with RunEventsUntil, whereas
 * refusals and failed starts can be checked right after the click. Messages are read from dialogs
 * and echoed lines from the debug window's log.
 */
#include "tests/qt/app/ProgramFixture.h"

#include "machine/Launch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace fendrel::test {
namespace {

using platform::ProcessEnd;

class LaunchTest : public ProgramTest {
protected:
    void SetUp() override
    {
        WriteSettingsFiles("5\r\n5\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n", "0315151\r\n", "/vm/disk.qcow2\r\n", "");
        Start();
    }

    bool LogShows(const std::string& text) { return program->debugWindow.Log().find(text) != std::string::npos; }
};

TEST_F(LaunchTest, StartsTheLineBuiltFromWhatTheControlsShow)
{
    Find<QComboBox>("CboCPU").setEditText("pentium3");
    Find<QPlainTextEdit>("TxtCustom").setPlainText("-snapshot");
    Click("SpeedButton2");

    const std::vector<std::string> started = programs.CommandLines();
    ASSERT_EQ(started.size(), 1u);
    // Comparing with the builder's own result does not show that the controls reached the
    // settings, so the checks below look for the typed values themselves.
    EXPECT_EQ(started[0], BuildCommandLine(Settings()).Render());
    EXPECT_NE(started[0].find(" -cpu pentium3 "), std::string::npos);
    EXPECT_NE(started[0].find("\"/vm/disk.qcow2\""), std::string::npos);
    EXPECT_NE(started[0].find(" -snapshot"), std::string::npos);
    // rfind with position 0 can only match at the very start, so this tests that the line begins
    // with the quoted program path.
    EXPECT_EQ(started[0].rfind("\"/opt/qemu/qemu-system-x86_64", 0), 0u);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(LaunchTest, OnlyALineThatTalksToItsTerminalIsStartedInOne)
{
    // In the last case -nographic is only part of the quoted kernel argument, not an option of its
    // own, so it must not open a terminal.
    const struct {
        const char* videoCard;
        const char* extraOptions;
        bool inTerminal;
    } cases[] = {
        {"VGA std", "", false},
        {"no display device", "", true},
        {"Bochs", "-serial mon:stdio", true},
        {"Bochs", "-display curses", true},
        {"Bochs", "-append \"console=ttyS0 -nographic\"", false},
    };
    for (const auto& c : cases) {
        Find<QComboBox>("CboVcard").setEditText(c.videoCard);
        Find<QPlainTextEdit>("TxtCustom").setPlainText(c.extraOptions);
        Click("SpeedButton2");
        ASSERT_FALSE(programs.jobs.empty());
        EXPECT_EQ(programs.jobs.back().InTerminal(), c.inTerminal) << programs.jobs.back().CommandLine();
    }
    // One job for each case: no launch was refused and none started twice.
    EXPECT_EQ(programs.jobs.size(), std::size(cases));
}

TEST_F(LaunchTest, BothDrivesEmptyIsRefusedWithAMessageAndStartsNothing)
{
    // The field is not blank, yet a text this short still counts as an empty drive.
    Find<QLineEdit>("EdtImage").setText("ab");
    Click("SpeedButton2");
    EXPECT_TRUE(programs.jobs.empty());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Both drives are empty"});
}

// The first start's "*.qcow2" names no disk: Launch says so until an image is loaded, and the line
// started then holds the CD alone.
TEST_F(LaunchTest, TheDefaultMachineIsRefusedUntilAnImageIsLoaded)
{
    // Ticked before the refused launch, so that the empty log shows that a refusal echoes nothing.
    Find<QCheckBox>("ChkDebug").click();
    Click("Defaults");
    Click("SpeedButton2");
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Both drives are empty"});
    EXPECT_TRUE(programs.jobs.empty());
    EXPECT_EQ(program->debugWindow.Log(), "");

    Find<QLineEdit>("EdtCdrom").setText("/iso/rescue.iso");
    Click("OptBoot1");
    Click("SpeedButton2");
    ASSERT_EQ(programs.jobs.size(), 1u);
    const std::string line = programs.jobs[0].CommandLine();
    // Matching the whole end of the line shows that no hard disk stands between the network option
    // and the CD. QEMU's "-boot d" starts from the CD drive.
    EXPECT_TRUE(line.ends_with(R"(-net user  -cdrom "/iso/rescue.iso" -boot d)")) << line;
    EXPECT_EQ(program->debugWindow.Log(), line + "\r\n");
}

// A kernel typed into the extra options boots without images; a CD typed there takes the slot's
// place.
TEST_F(LaunchTest, ExtraOptionsThatNameSomethingToBootLaunchWithoutImages)
{
    Find<QLineEdit>("EdtImage").setText("");
    Find<QPlainTextEdit>("TxtCustom").setPlainText("-kernel /boot/vmlinuz -cdrom /iso/d1.iso");
    Click("SpeedButton2");
    ASSERT_EQ(programs.jobs.size(), 1u);
    const std::string line = programs.jobs[0].CommandLine();
    // The typed options follow the network option directly, so neither drive slot has added
    // anything of its own.
    EXPECT_TRUE(line.ends_with("-net user  -kernel /boot/vmlinuz -cdrom /iso/d1.iso")) << line;
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(LaunchTest, EchoesTheLineAndItsOutcomeOnlyWhileDebugIsTicked)
{
    // The job prints this text and then ends with exit status 1; the first member of ProcessEnd
    // tells a signal from an exit status. Debug is not ticked yet, so the failure shows as an
    // error while the log stays empty.
    programs.Next({"qemu-system-x86_64: -snapshot: no drive\n", ProcessEnd{false, 1}});
    Click("SpeedButton2");
    ASSERT_TRUE(RunEventsUntil([&] { return dialogs.Errors().size() == 1; }));
    EXPECT_FALSE(program->debugWindow.isVisible());
    EXPECT_EQ(program->debugWindow.Log(), "");

    Find<QCheckBox>("ChkDebug").click();
    // Given again, so that the second launch fails in the same way and only the Debug box differs.
    programs.Next({"qemu-system-x86_64: -snapshot: no drive\n", ProcessEnd{false, 1}});
    Click("SpeedButton2");
    ASSERT_EQ(programs.jobs.size(), 2u);
    EXPECT_TRUE(program->debugWindow.isVisible());
    // No events have run since the click, so the log holds the line alone; the outcome is added
    // after it later.
    EXPECT_EQ(program->debugWindow.Log(), programs.jobs[1].CommandLine() + "\r\n");

    ASSERT_TRUE(RunEventsUntil([&] { return dialogs.Errors().size() == 2; }));
    EXPECT_EQ(program->debugWindow.Log(), programs.jobs[1].CommandLine() +
                                              "\r\nqemu-system-x86_64 (disk.qcow2) ended with exit status 1: "
                                              "qemu-system-x86_64: "
                                              "-snapshot: no drive\r\n");
}

TEST_F(LaunchTest, AnEmulatorThatEndsAtOnceWithAFailureShowsItsOwnWordsAndTheLine)
{
    Find<QCheckBox>("ChkDebug").click();
    // The first case drops the two lines before the first one that starts with the emulator's name
    // and keeps everything from there on. The second has no output, so a sentence naming the
    // signal takes its place. The third ends with status 0 and shows no dialog.
    const struct {
        std::string output;
        ProcessEnd end;
        std::string shown; // followed by the command line; empty when nothing is shown
    } cases[] = {
        {"Failed to open module: /usr/lib/qemu/ui-gtk.so: cannot open\n"
         "audio: Could not init `pa' audio driver\n"
         "qemu-system-x86_64: -hda /vm/disk.qcow2: Failed to get \"write\" lock\n"
         "Is another process using the image [/vm/disk.qcow2]?\n",
         {false, 1},
         "qemu-system-x86_64: -hda /vm/disk.qcow2: Failed to get \"write\" lock\n"
         "Is another process using the image [/vm/disk.qcow2]?"},
        {"", {true, 9}, "qemu-system-x86_64 (disk.qcow2) ended with signal 9"},
        {"", {false, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Clears the previous case's dialogs, since the checks below compare the complete list.
        dialogs.Forget();
        programs.Next({c.output, c.end});
        Click("SpeedButton2");
        const std::string line = programs.jobs.back().CommandLine();
        // Waits for the log and not for a dialog, because the case that ends well shows none. The
        // three ends differ, so a line left by an earlier case does not satisfy the wait.
        ASSERT_TRUE(
            RunEventsUntil([&] { return LogShows("qemu-system-x86_64 (disk.qcow2) ended with " + EndText(c.end)); }));
        if (c.shown.empty())
            EXPECT_TRUE(dialogs.Calls().empty());
        else
            EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{c.shown + "\n\nCommand line: " + line});
    }
}

TEST_F(LaunchTest, AMissingEmulatorIsNamedWithTheFolderAndNothingStarts)
{
    programs.missing = {"/opt/qemu/qemu-system-x86_64", "/opt/qemu/qemu-system-i386"};
    Click("SpeedButton2");
    // Switches from the 64-bit emulator to qemu-system-i386, so each of the two errors names a
    // different program.
    Find<QCheckBox>("Chk3264").click();
    Click("SpeedButton2");

    EXPECT_EQ(dialogs.Errors(),
              (std::vector<std::string>{"qemu-system-x86_64 was not found in the QEMU base folder /opt/qemu",
                                        "qemu-system-i386 was not found in the QEMU base folder /opt/qemu"}));
    EXPECT_TRUE(programs.jobs.empty());
    // The click on Chk3264 had started the blinking. The second launch switched it off after
    // finding a drive, even though no emulator was started.
    EXPECT_FALSE(Blinking()) << "the launch passed its drive check";
}

TEST_F(LaunchTest, AFailedStartShowsItsErrorAndTheWindowStaysUsable)
{
    Find<QCheckBox>("ChkDebug").click();
    programs.failStartWith = "Failed to execute \"/opt/qemu/qemu-system-x86_64\" : 13";
    Click("SpeedButton2");
    EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{programs.failStartWith});
    EXPECT_TRUE(Main().isVisible());
    // The line was echoed before the start failed.
    EXPECT_NE(program->debugWindow.Log(), "");

    // With the error cleared the next start succeeds. A count of one also shows that the failed
    // start recorded no job.
    programs.failStartWith.clear();
    Click("SpeedButton2");
    EXPECT_EQ(programs.jobs.size(), 1u);
}

} // namespace
} // namespace fendrel::test
