/*
 * Exercises the main window's machine actions: launching, saving, closing and resetting. The
 * fixture writes settings files into a working folder and restores them, so each test starts from
 * a known machine with one hard disk image. Launch builds a line from the settings and hands it to
 * scripted programs; the tests then read the effects from the recorded window, log, dialogs and
 * jobs. Outcomes of a launched program are checked after AwaitAllReported.
 */
#include "flows/MachineActions.h"
#include "machine/Acceleration.h"
#include "machine/Launch.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrograms.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace fendrel::test {
namespace {

using platform::ProcessEnd;

// The main window as the machine buttons see it: the debug box, the log, the indicator, the hint
// and whether it closed.
class RecordingMainWindow : public RecordingWindow, public MachineView {
public:
    bool debugTicked = false;
    RecordingLog log;
    std::string hint;
    bool closed = false;

    // A function inherited from one base does not implement a virtual function of the other, so
    // this override forwards to RecordingWindow, whose record the tests read as indicatorCalls.
    void SwitchIndicatorOff() override { RecordingWindow::SwitchIndicatorOff(); }

    bool LogsCommands() const override { return debugTicked; }
    DebugLog& Log() override { return log; }
    void ShowAccelerateHint(const std::string& text) override { hint = text; }
    void Close() override { closed = true; }
};

class MachineActionsTest : public ::testing::Test {
protected:
    // The files must be on disk before RestoreSettings reads them. The first two lines of
    // config.ini are the window's top and left, and /opt/qemu is the emulator folder that the
    // launch tests rely on.
    MachineActionsTest()
    {
        folder.Write("config.ini", "5\r\n6\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n");
        folder.Write("machine0.ini", "0315151\r\n");
        folder.Write("HDD.ini", "/vm/disk.qcow2\r\n");
        actions.RestoreSettings();
    }

    // Declared first, so the folder is there before the other members are built and is destroyed
    // after them.
    WorkingFolder folder;
    ScriptedDialogs dialogs;
    ScriptedPrograms programs;
    RecordingMainWindow window;
    MachineSettings settings{HostConventions::Posix()};
    SettingsFiles files{settings, window, HostConventions::Posix()};
    MachineActions actions{window, settings, files, dialogs, programs.Jobs(), HostConventions::Posix()};
};

TEST_F(MachineActionsTest, LaunchStartsTheBuiltLineAndEchoesItAndItsOutcomeOnlyWhenAsked)
{
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        window.debugTicked = debug;
        window.log.lines.clear();
        actions.Launch();
        ASSERT_TRUE(programs.AwaitAllReported());
        // Built from the same settings by BuildCommandLine, so this test checks that Launch uses
        // that line and leaves its contents to other tests.
        const std::string line = BuildCommandLine(settings, HostConventions::Posix()).Render();
        EXPECT_EQ(programs.CommandLines().back(), line);
        // With the box ticked there are two lines, the command and the outcome; without it there
        // are none.
        EXPECT_EQ(window.log.lines.size(), debug ? 2u : 0u);
        if (debug) {
            EXPECT_EQ(window.log.lines[0], line);
        }
    }
    // Two launches give two "off" entries but a single "stop", so the stop does not come with
    // every launch.
    EXPECT_EQ(window.indicatorCalls, (std::vector<std::string>{"stop", "off", "off"}));
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(MachineActionsTest, ARefusedLaunchTellsWhyAndLeavesTheIndicatorOn)
{
    // The restored machine has no CD image, so clearing the hard disk leaves nothing to boot.
    settings.SetHardDiskImage("");
    actions.Launch();
    EXPECT_TRUE(programs.jobs.empty());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Both drives are empty"});
    // The missing "off" is the point: the indicator is switched off only when a launch gets past
    // the refusal.
    EXPECT_EQ(window.indicatorCalls, std::vector<std::string>{"stop"});
}

// The arrow stops and the line is echoed before the start, so a start that fails leaves both done.
TEST_F(MachineActionsTest, AFailedStartComesAfterTheArrowStopsAndTheLineIsEchoed)
{
    window.debugTicked = true;
    programs.failStartWith = "Failed to execute";
    actions.Launch();
    EXPECT_EQ(window.indicatorCalls, (std::vector<std::string>{"stop", "off"}));
    EXPECT_EQ(window.log.lines,
              std::vector<std::string>{BuildCommandLine(settings, HostConventions::Posix()).Render()});
    EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{"Failed to execute"});
}

// The first start's machine names a disk "*.qcow2" that is no file: nothing to boot yet.
TEST_F(MachineActionsTest, TheDefaultMachineIsRefusedUntilAnImageIsAttached)
{
    actions.Defaults();
    actions.Launch();
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Both drives are empty"});
    EXPECT_TRUE(programs.jobs.empty());

    // A CD image with the boot device set to it is enough to get past the refusal; the default
    // disk name is left as it is.
    settings.SetCdImage("/iso/rescue.iso");
    settings.SetBoot(BootDevice::CdRom);
    actions.Launch();
    ASSERT_EQ(programs.jobs.size(), 1u);
    // Only the end of the line is compared. The d after -boot is QEMU's letter for the CD-ROM
    // drive.
    EXPECT_TRUE(programs.jobs[0].CommandLine().ends_with(R"( -cdrom "/iso/rescue.iso" -boot d)"))
        << programs.jobs[0].CommandLine();
}

// Several emulators may run at once: each outcome line names the image its launch boots, or its
// process where it boots none of the slots.
TEST_F(MachineActionsTest, EachOutcomeLineNamesItsLaunch)
{
    window.debugTicked = true;
    // The second case has both slots filled, and the booted CD is the one named, by its file name
    // without the folder. The third has empty slots but passes a kernel in the extra options, so
    // the launch is not refused and the process number is used.
    const struct {
        const char* hardDisk;
        const char* cd;
        BootDevice boot;
        const char* extraOptions;
        const char* named; // nothing for the process
    } cases[] = {
        {"/vm/disk.qcow2", "", BootDevice::HardDisk, "", "disk.qcow2"},
        {"/vm/disk.qcow2", "/iso/cd one.iso", BootDevice::CdRom, "", "cd one.iso"},
        {"", "", BootDevice::HardDisk, "-kernel /boot/vmlinuz", nullptr},
    };
    for (const auto& c : cases) {
        settings.SetHardDiskImage(c.hardDisk);
        settings.SetCdImage(c.cd);
        settings.SetBoot(c.boot);
        settings.SetExtraOptions(c.extraOptions);
        // The job is left running, so that the test can read its process number and then end it
        // with a failure itself.
        programs.Next({"", std::nullopt});
        actions.Launch();
        ASSERT_FALSE(programs.jobs.empty());
        const std::string named = c.named ? c.named : "process " + std::to_string(programs.jobs.back().ProcessId());
        programs.jobs.back().End({false, 1});
        ASSERT_TRUE(programs.AwaitAllReported());
        EXPECT_EQ(window.log.lines.back(), "qemu-system-x86_64 (" + named + ") ended with exit status 1");
    }
}

// What the user is shown when the emulator cannot be had: its own words and the line it was given,
// or the start's error, and the window goes on.
TEST_F(MachineActionsTest, AFailingEmulatorIsShownWithItsWordsAndALineThatCannotStartWithItsError)
{
    programs.Next({"qemu-system-x86_64: -hda: no such file\n", ProcessEnd{false, 1}});
    actions.Launch();
    ASSERT_TRUE(programs.AwaitAllReported());
    ASSERT_EQ(dialogs.Errors().size(), 1u);
    const std::string shown = dialogs.Errors()[0];
    EXPECT_NE(shown.find("qemu-system-x86_64: -hda: no such file"), std::string::npos) << shown;
    // The command line follows the program's own words after a blank line.
    EXPECT_NE(shown.find("\n\nCommand line: " + programs.CommandLines().back()), std::string::npos) << shown;

    programs.failStartWith = "Failed to execute";
    actions.Launch();
    ASSERT_EQ(dialogs.Errors().size(), 2u);
    EXPECT_NE(dialogs.Errors()[1].find("Failed to execute"), std::string::npos) << dialogs.Errors()[1];

    // Cleared so that the missing program, and not the scripted start error, is what stops the
    // third launch.
    programs.failStartWith.clear();
    programs.missing.insert("/opt/qemu/qemu-system-x86_64");
    actions.Launch();
    ASSERT_EQ(dialogs.Errors().size(), 3u);
    EXPECT_NE(dialogs.Errors()[2].find("/opt/qemu"), std::string::npos) << dialogs.Errors()[2];
    // Of the three launches only the first got as far as a job.
    EXPECT_EQ(programs.jobs.size(), 1u);
}

TEST_F(MachineActionsTest, OnlyALineThatTalksToItsTerminalStartsInOne)
{
    // With mon:stdio QEMU puts the serial port and its monitor on standard input and output, so it
    // needs a terminal to talk to; -snapshot reads nothing from one.
    for (const auto& [extra, inTerminal] : {std::pair{"-serial mon:stdio", true}, {"-snapshot", false}}) {
        settings.SetExtraOptions(extra);
        actions.Launch();
        ASSERT_FALSE(programs.jobs.empty());
        EXPECT_EQ(programs.jobs.back().InTerminal(), inTerminal) << extra;
    }
}

// Neither launch is held back by the missing accelerator. The dialog comes once for both, while
// the log gets the check's echo each time, so the log shows for every launch what was found.
TEST_F(MachineActionsTest, AMissingAcceleratorIsToldOnceAndEchoedAtEveryLaunchWhichGoesOn)
{
    settings.SetAccelerate(true);
    window.debugTicked = true;
    actions.Launch();
    actions.Launch();
    ASSERT_TRUE(programs.AwaitAllReported());

    EXPECT_EQ(programs.jobs.size(), 2u);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{KvmUnavailableReason(ENOENT)});
    EXPECT_EQ(std::count(window.log.lines.begin(), window.log.lines.end(), KvmCheckEcho(ENOENT)), 2);
    EXPECT_EQ(window.hint, AccelerateHint(HostConventions::Posix(), KvmUnavailableReason(ENOENT)));
    // The text the actions return and the one last shown in the window must agree.
    EXPECT_EQ(actions.AccelerateHint(), window.hint);
}

// On Windows the hypervisor platform is asked before each accelerated launch instead.
TEST_F(MachineActionsTest, TheHypervisorPlatformsAnswerIsToldOnceShownInTheHintAndEchoedAndTheLaunchGoesOn)
{
    const struct {
        HypervisorPlatform answer;
        // Whether a dialog is expected. NotAnswered brings none, yet its reason still goes into
        // the hint and its echo into the log.
        bool told;
    } cases[] = {
        {HypervisorPlatform::Usable, false},
        {HypervisorPlatform::NotTurnedOn, true},
        {HypervisorPlatform::NoVirtualisation, true},
        {HypervisorPlatform::NotAnswered, false},
    };
    const HostConventions windows = HostConventions::Windows();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // These hide the fixture's members of the same names. The fixture is set up for POSIX, and
        // what has been told once must start afresh for each answer.
        ScriptedDialogs dialogs;
        ScriptedPrograms programs;
        RecordingMainWindow window;
        MachineSettings settings{windows};
        SettingsFiles files{settings, window, windows};
        MachineActions actions{window, settings, files, dialogs, programs.Jobs(), windows};
        actions.RestoreSettings();
        // Set after the restore and before the first launch, since the launch is what asks for it.
        programs.hypervisor = c.answer;
        settings.SetAccelerate(true);
        window.debugTicked = true;
        actions.Launch();
        actions.Launch();
        ASSERT_TRUE(programs.AwaitAllReported());

        const std::string reason = WhpxUnavailableReason(c.answer);
        EXPECT_EQ(programs.jobs.size(), 2u);
        // Two launches, but at most one message.
        EXPECT_EQ(dialogs.Messages(), c.told ? std::vector<std::string>{reason} : std::vector<std::string>{});
        EXPECT_EQ(std::count(window.log.lines.begin(), window.log.lines.end(), WhpxCheckEcho(c.answer)), 2);
        EXPECT_EQ(window.hint, AccelerateHint(windows, reason));
        EXPECT_EQ(actions.AccelerateHint(), window.hint);
    }
}

TEST_F(MachineActionsTest, ExitClosesOnlyOnceConfigIsWrittenAndSaveConfigReportsWhatItCannotWrite)
{
    window.top = 30;
    window.left = 40;
    actions.Exit();
    EXPECT_TRUE(window.closed);
    // Only the first two lines differ from the restored file: 5 and 6 have become the window's new
    // position, 30 and 40.
    EXPECT_EQ(folder.Read("config.ini"), "30\r\n40\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n");

    window.closed = false;
    // A folder in the file's place makes the write fail. The file has to go first, because a
    // folder cannot be created under a name that is taken.
    std::filesystem::remove(folder / "config.ini");
    std::filesystem::create_directory(folder / "config.ini");
    actions.SaveConfig();
    // Exit asks whether to close without saving, and No keeps the window open.
    dialogs.AnswerQuestion(false); // not without saving
    actions.Exit();
    // The one error belongs to SaveConfig; Exit puts its failure as a question and adds no error
    // of its own.
    ASSERT_EQ(dialogs.Errors().size(), 1u);
    // rfind with position 0 matches only at the start of the text, so the folder name that follows
    // is left open.
    EXPECT_EQ(dialogs.Errors()[0].rfind("Could not save config.ini in ", 0), 0u) << dialogs.Errors()[0];
    EXPECT_EQ(dialogs.Questions().size(), 1u);
    EXPECT_FALSE(window.closed);
}

TEST_F(MachineActionsTest, TheCloseBoxAsksAboutAnUnsavedMachineAndWritesNothingOfItsOwn)
{
    // Nothing has changed since the restore, so the window may close without a question.
    EXPECT_TRUE(actions.MayCloseByCloseBox());
    // Any change to the machine would do; this one makes it differ from what was restored.
    settings.SetFullScreen(true);
    dialogs.AnswerWithCancel(UserDialogs::Reply::Cancel);
    EXPECT_FALSE(actions.MayCloseByCloseBox());
    EXPECT_EQ(dialogs.QuestionsWithCancel(), std::vector<std::string>{"Save the machine before closing?"});
    // Still the fixture's text: the close box has not written the configuration, unlike Exit.
    EXPECT_EQ(folder.Read("config.ini"), "5\r\n6\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n");
    EXPECT_FALSE(window.closed);
}

TEST_F(MachineActionsTest, DefaultsAndClearingTheOptionsChangeTheMachine)
{
    settings.SetExtraOptions("-snapshot");
    actions.ClearExtraOptions();
    EXPECT_EQ(settings.ExtraOptions(), "");

    actions.Defaults();
    // A pattern and not a file, which is why a launch straight after Defaults is refused.
    EXPECT_EQ(settings.HardDiskImage(), "*.qcow2");
    EXPECT_EQ(settings.Choice(Field::CpuModel).text, "athlon");
}

} // namespace
} // namespace fendrel::test
