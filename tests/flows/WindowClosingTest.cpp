/*
 * Checks what is asked before the main window closes and what gets written on the way.
 * AgreeToClose takes the kind of request, asks about running jobs, then about an unsaved machine,
 * and returns whether closing goes on; RunningJobsQuestion words the first question. The fixture
 * restores real settings files, scripts the answers and afterwards compares the files' text with
 * what it put there. A parameterized table covers the ordinary outcomes, while failing writes have
 * tests of their own.
 */
#include "flows/WindowClosing.h"

#include "tests/support/RecordingWindow.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrograms.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fendrel::test {
namespace {

using Kind = ScriptedDialogs::Kind;
using Reply = UserDialogs::Reply;

const std::string JobsQuestion =
    "qemu-img is still converting in.qcow2. Close Fendrel anyway? It will finish, but you will not see how it ended.";
const std::string MachineQuestion = "Save the machine before closing?";

TEST(RunningJobsQuestion, NamesTheFirstJobAndCountsTheOthers)
{
    // The file is named without its folder: "/vm/in.qcow2" appears as in.qcow2. With three jobs
    // the first is named and the rest become "2 more"; with none the text is empty, so there is
    // nothing to ask.
    const struct {
        std::vector<JobTask> tasks;
        std::string question;
    } cases[] = {
        {{}, ""},
        {{{"converting", "/vm/in.qcow2"}}, JobsQuestion},
        {{{"resizing", "grow.qcow2"}, {"converting", "/vm/a.img"}, {"converting", "/vm/b.img"}},
         "qemu-img is still resizing grow.qcow2 (and 2 more). Close Fendrel anyway? It will finish, but you will not "
         "see how it ended."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunningJobsQuestion(c.tasks), c.question);
}

class WindowClosingTest : public ::testing::Test {
protected:
    WindowClosingTest()
    {
        folder.Write("config.ini", config);
        folder.Write("machine0.ini", profile);
        folder.Write("HDD.ini", "/vm/disk.qcow2\r\n");
        // Must come after the files are written, as it reads them. It also leaves the machine
        // counted as saved, so a test has to change a setting to get the machine question.
        files.RestoreAtStartup();
        window.top = 30; // moved since the start, so that a written config.ini shows
    }

    // A conversion that runs until the test ends it.
    void StartConversion()
    {
        programs.Next({"", std::nullopt});
        programs.Jobs().Start("/opt/qemu", CommandLine("/opt/qemu/qemu-img")).Task =
            JobTask{"converting", "/vm/in.qcow2"};
    }

    // Compares contents, so a rewrite with identical text would go unnoticed; that is why the
    // window's top moves from the stored 5 to 30.
    bool ConfigWritten() const { return folder.Read("config.ini") != config; }
    bool MachineSaved() const { return folder.Read("machine0.ini") != profile; }

    const std::string config = "5\r\n6\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n";
    const std::string profile = "0315151\r\n";
    WorkingFolder folder;
    ScriptedDialogs dialogs;
    ScriptedPrograms programs;
    RecordingWindow window;
    MachineSettings settings{HostConventions::Posix()};
    SettingsFiles files{settings, window, HostConventions::Posix()};
};

struct CloseCase {
    const char* name;
    CloseRequest request;
    bool jobRunning;
    bool machineChanged;
    std::vector<bool> yesOrNo;      // the answers to the questions with Yes and No
    std::vector<Reply> withCancel;  // and to those with a Cancel
    std::vector<std::string> asked; // every question, in order
    bool closes;
    bool configWritten;
    bool machineSaved;
};

// GoogleTest finds this by its name and signature and prints the case's name in messages instead
// of the raw bytes of the struct.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class ClosingCases : public WindowClosingTest, public ::testing::WithParamInterface<CloseCase> {};

// Running conversions first, then the machine; Exit writes config.ini only once closing goes on.
TEST_P(ClosingCases, AskWhatWouldBeLeftBehindInTurn)
{
    const CloseCase& c = GetParam();
    if (c.jobRunning)
        StartConversion();
    if (c.machineChanged)
        settings.SetExtraOptions("-snapshot");
    // Answers are queued before the call because AgreeToClose asks while it runs. Afterwards the
    // test checks that none is left over, so a question that was skipped shows up too.
    for (const bool yes : c.yesOrNo)
        dialogs.AnswerQuestion(yes);
    for (const Reply reply : c.withCancel)
        dialogs.AnswerWithCancel(reply);

    EXPECT_EQ(AgreeToClose(c.request, dialogs, programs.Jobs(), files), c.closes);
    std::vector<std::string> asked;
    for (const auto& call : dialogs.Calls())
        asked.push_back(call.text);
    EXPECT_EQ(asked, c.asked);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    EXPECT_EQ(ConfigWritten(), c.configWritten);
    EXPECT_EQ(MachineSaved(), c.machineSaved);
    // Dropping the machine with No does not mark it as saved: a change stays unsaved until the
    // profile is really written.
    EXPECT_EQ(files.MachineUnsaved(), c.machineChanged && !c.machineSaved);
}

constexpr auto Exit = CloseRequest::Exit;
constexpr auto CloseBox = CloseRequest::CloseBox;

// A No to the job question ends it there, so ExitStaysForAJob never reaches the machine question
// although the machine has changed. Exit writes config.ini whenever closing goes on, whereas the
// close box writes it only along with a saved machine. In JobFirstThenMachine the job is let go
// with Yes, yet Cancel on the second question still keeps the window and both files as they were.
INSTANTIATE_TEST_SUITE_P(
    Requests, ClosingCases,
    ::testing::Values(
        CloseCase{"ExitWithNothingToAsk", Exit, false, false, {}, {}, {}, true, true, false},
        CloseCase{"CloseBoxWithNothingToAsk", CloseBox, false, false, {}, {}, {}, true, false, false},
        CloseCase{"ExitStaysForAJob", Exit, true, true, {false}, {}, {JobsQuestion}, false, false, false},
        CloseCase{"ExitLeavesAJob", Exit, true, false, {true}, {}, {JobsQuestion}, true, true, false},
        CloseCase{"CloseBoxLeavesAJob", CloseBox, true, false, {true}, {}, {JobsQuestion}, true, false, false},
        CloseCase{"ExitCancelled", Exit, false, true, {}, {Reply::Cancel}, {MachineQuestion}, false, false, false},
        CloseCase{"ExitDropsTheMachine", Exit, false, true, {}, {Reply::No}, {MachineQuestion}, true, true, false},
        CloseCase{"ExitSavesTheMachine", Exit, false, true, {}, {Reply::Yes}, {MachineQuestion}, true, true, true},
        CloseCase{
            "CloseBoxDropsTheMachine", CloseBox, false, true, {}, {Reply::No}, {MachineQuestion}, true, false, false},
        CloseCase{
            "CloseBoxSavesAsSaveConfig", CloseBox, false, true, {}, {Reply::Yes}, {MachineQuestion}, true, true, true},
        CloseCase{"JobFirstThenMachine",
                  CloseBox,
                  true,
                  true,
                  {true},
                  {Reply::Cancel},
                  {JobsQuestion, MachineQuestion},
                  false,
                  false,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowClosingTest, AConfigThatCannotBeWrittenAsksWhetherToCloseWithoutSaving)
{
    std::filesystem::remove(folder / "config.ini");
    // A folder under the file's name makes the write fail, as it cannot be opened as a file.
    std::filesystem::create_directory(folder / "config.ini");
    // The answer decides the result: No keeps the window, Yes closes it without the file. The
    // machine is unchanged, so this is the single question in both rounds.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        dialogs.Forget();
        dialogs.AnswerQuestion(yes);
        EXPECT_EQ(AgreeToClose(CloseRequest::Exit, dialogs, programs.Jobs(), files), yes);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        const std::string question = dialogs.Questions()[0];
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // beginning of the text.
        EXPECT_EQ(question.rfind("Could not save config.ini in ", 0), 0u) << question;
        EXPECT_TRUE(question.ends_with("\n\nClose Fendrel without saving?")) << question;
    }
}

TEST_F(WindowClosingTest, AMachineThatCannotBeSavedKeepsTheWindow)
{
    std::filesystem::remove(folder / "machine0.ini");
    std::filesystem::create_directory(folder / "machine0.ini");
    // Any change would do; without one the machine would not be unsaved and its question would not
    // come up.
    settings.SetBoot(BootDevice::CdRom);
    dialogs.AnswerWithCancel(Reply::Yes);
    // Yes asks for a save, the save fails, and closing is refused after one error message, so the
    // change is not lost with the window.
    EXPECT_FALSE(AgreeToClose(CloseRequest::CloseBox, dialogs, programs.Jobs(), files));
    ASSERT_EQ(dialogs.Errors().size(), 1u);
    EXPECT_EQ(dialogs.Errors()[0].rfind("Could not save machine0.ini in ", 0), 0u) << dialogs.Errors()[0];
    EXPECT_TRUE(files.MachineUnsaved());
}

} // namespace
} // namespace fendrel::test
