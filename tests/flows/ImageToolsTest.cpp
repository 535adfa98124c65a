/*
 * Drives ImageTools through a fake view, scripted dialogs and scripted programs, so no real
 * qemu-img runs. A test fills the view's fields, may queue what the next program prints and how it
 * ends, and calls an action. The action starts a job; its outcome reaches the dialogs, the log or
 * the progress display when the jobs are polled or awaited. Expectations about a finished job
 * therefore come after Poll or AwaitAllReported, and those about the start before it.
 */
#include "flows/ImageTools.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrograms.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace fendrel::test {
namespace {

using platform::ProcessEnd;
using Kind = ScriptedDialogs::Kind;

// The fields of a window, as plain values; what the progress bar was told, in order.
class ToolsView : public ImageToolsView {
public:
    std::string ConvertInput() const override { return input; }
    void SetConvertInput(const std::string& path) override { input = path; }
    std::string ConvertOutput() const override { return output; }
    void SetConvertOutput(const std::string& path) override { output = path; }
    std::string ImageToResize() const override { return toResize; }
    void SetImageToResize(const std::string& path) override { toResize = path; }
    std::string ResizeAmount() const override { return amount; }
    // Stored as text like an edit field, so a number set by the tools reads back as "1".
    void SetResizeAmount(int value) override { amount = std::to_string(value); }
    std::string ResizeUnit() const override { return unit; }
    void SetResizeUnit(const std::string& value) override { unit = value; }
    bool LogsCommands() const override { return logs; }
    // Appends instead of overwriting, so a test can check the sequence of reports as well as the
    // last one.
    void ShowConversions(int running, int meanPercent) override { shown.emplace_back(running, meanPercent); }
    // Returns at once in place of a dialog. An empty created plays a dialog that handed back no
    // image.
    std::string OpenCreateDisk(const std::string& emulatorFolder) override
    {
        createOpenedOn.push_back(emulatorFolder);
        return created;
    }

    std::string input, output, toResize, amount = "1", unit = "MB";
    bool logs = false;
    std::vector<std::pair<int, int>> shown;
    std::string created;
    std::vector<std::string> createOpenedOn;
};

class ImageToolsTest : public ::testing::Test {
protected:
    // This body runs after tools has been constructed, yet the tests expect /opt/qemu in the
    // command lines, so the folder must be read when an action runs and not when ImageTools is
    // built.
    ImageToolsTest() { settings.SetEmulatorFolder("/opt/qemu"); }

    ScriptedDialogs dialogs;
    ScriptedPrograms programs;
    MachineSettings settings{HostConventions::Posix()};
    RecordingLog log;
    ToolsView view;
    // Has to stay below the members it is built from, since members are constructed in the order
    // of declaration.
    ImageTools tools{view, settings, dialogs, log, programs.Jobs(), HostConventions::Posix()};
};

// The input is checked before the output: with both empty, only the input's message is expected.
// Convert's fields do not help the other two actions, which look at the image to resize alone.
TEST_F(ImageToolsTest, AMissingImageIsToldAndNothingStarts)
{
    const struct {
        std::string input, output, toResize;
        void (ImageTools::*action)();
        std::string message;
    } cases[] = {
        {"", "/vm/b.vdi", "", &ImageTools::Convert, "Intput Filename is missing"},
        {"", "", "", &ImageTools::Convert, "Intput Filename is missing"},
        {"/vm/a.qcow2", "", "", &ImageTools::Convert, "Output Filename is missing"},
        {"/vm/a.qcow2", "/vm/b.vdi", "", &ImageTools::Resize, "Nothing to Resize"},
        {"/vm/a.qcow2", "/vm/b.vdi", "", &ImageTools::LoadImageToResize, "Nothing to Load"},
    };
    // A known value, so that the last case can show that loading nothing leaves the disk image as
    // it was.
    settings.SetHardDiskImage("/vm/kept.qcow2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.Forget();
        view.input = c.input;
        view.output = c.output;
        view.toResize = c.toResize;
        (tools.*c.action)();
        EXPECT_EQ(dialogs.Calls(), (std::vector<ScriptedDialogs::Call>{{Kind::Message, c.message}}));
    }
    // Checked once for all the cases, since jobs and progress reports accumulate over the loop.
    EXPECT_TRUE(programs.jobs.empty());
    EXPECT_EQ(settings.HardDiskImage(), "/vm/kept.qcow2");
    EXPECT_TRUE(view.shown.empty());
}

TEST_F(ImageToolsTest, ResizeTakesAmountAndUnitAndSaysDoneOnlyWhenQemuImgSucceeded)
{
    view.toResize = "/vm/my disk.qcow2";
    view.amount = "5";
    view.unit = "GB";
    const struct {
        // What the program prints and how it ends: a default ProcessEnd is success, {false, 1} is
        // exit status 1 and {true, 9} is signal 9. Printed text becomes the error message without
        // its line break; when nothing was printed, the ending itself is put into words.
        ScriptedPrograms::Script script;
        ScriptedDialogs::Call shown;
    } cases[] = {
        {{"", ProcessEnd{}}, {Kind::Message, "Done"}},
        {{"qemu-img: Image format driver does not support resize\n", ProcessEnd{false, 1}},
         {Kind::Error, "qemu-img: Image format driver does not support resize"}},
        {{"", ProcessEnd{true, 9}}, {Kind::Error, "qemu-img ended with signal 9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.text);
        dialogs.Forget();
        // Must come before Resize, which starts the program that plays this script.
        programs.Next(c.script);
        tools.Resize();
        EXPECT_TRUE(dialogs.Calls().empty()) << "told only once qemu-img has ended";
        ASSERT_TRUE(programs.AwaitAllReported());
        EXPECT_EQ(dialogs.Calls(), std::vector<ScriptedDialogs::Call>{c.shown});
        EXPECT_EQ(programs.CommandLines().back(), R"("/opt/qemu/qemu-img" resize "/vm/my disk.qcow2" +5G)");
    }
}

// So that closing the window can name what would go on unwatched.
TEST_F(ImageToolsTest, TheWatchKnowsWhatEachRunningJobDoesToWhichFile)
{
    view.input = "/vm/in.qcow2";
    view.output = "/vm/out.vdi";
    view.toResize = "/vm/grow.qcow2";
    // With no ProcessEnd in the script the job runs on until the test calls End, which is how two
    // jobs come to overlap here.
    programs.Next({"", std::nullopt});
    tools.Convert();
    programs.Next({"", std::nullopt});
    tools.Resize();
    const auto tasks = programs.Jobs().RunningTasks();
    ASSERT_EQ(tasks.size(), 2u);
    // Tasks are listed in the order they were started, and a conversion is named by its input, not
    // by the output it is writing.
    EXPECT_EQ(tasks[0].doing + " " + tasks[0].file, "converting /vm/in.qcow2");
    EXPECT_EQ(tasks[1].doing + " " + tasks[1].file, "resizing /vm/grow.qcow2");

    // Poll follows End so that the watch can take note of the ending and drop the job from its
    // list.
    programs.jobs[0].End({});
    programs.Jobs().Poll();
    ASSERT_EQ(programs.Jobs().RunningTasks().size(), 1u);
    EXPECT_EQ(programs.Jobs().RunningTasks()[0].doing, "resizing");
    programs.jobs[1].End({});
    ASSERT_TRUE(programs.AwaitAllReported());
    EXPECT_TRUE(programs.Jobs().RunningTasks().empty());
}

TEST_F(ImageToolsTest, ConversionsShareOneProgressAndOnlyAFailureIsTold)
{
    view.input = "/vm/in.qcow2";
    view.output = "/vm/first.vdi";
    // The progress text is in the form qemu-img prints with -p, ending in a carriage return. It is
    // not read until the first Poll.
    programs.Next({"    (10.00/100%)\r", std::nullopt});
    tools.Convert();
    view.output = "/vm/second.vmdk";
    programs.Next({"", std::nullopt});
    tools.Convert();
    // Both starts are reported at once, still with a mean of 0 although the first job's 10 percent
    // is already scripted.
    EXPECT_EQ(view.shown, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));

    programs.Jobs().Poll();
    // One job stands at 10 percent and the other at 0, so the mean is (10 + 0) / 2 = 5.
    EXPECT_EQ(view.shown.back(), std::make_pair(2, 5)) << "the mean of both counts";
    programs.jobs[0].Write("    (100.00/100%)\r\n");
    programs.jobs[0].End({});
    programs.Jobs().Poll();
    // The finished job leaves the mean together with its 100, so the display falls back to the
    // second job's 0 instead of showing (100 + 0) / 2 = 50.
    EXPECT_EQ(view.shown.back(), std::make_pair(1, 0)) << "the one still running";
    EXPECT_TRUE(dialogs.Calls().empty()) << "a conversion that worked says nothing";

    programs.jobs[1].Write("qemu-img: No space left on device\n");
    programs.jobs[1].End({false, 1});
    ASSERT_TRUE(programs.AwaitAllReported());
    // With no job left the mean has nothing to divide by and must be reported as 0.
    EXPECT_EQ(view.shown.back(), std::make_pair(0, 0));
    EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{"qemu-img: No space left on device"});
    EXPECT_EQ(
        programs.CommandLines(),
        (std::vector<std::string>{R"("/opt/qemu/qemu-img" convert -p -O vdi "/vm/in.qcow2" "/vm/first.vdi")",
                                  R"("/opt/qemu/qemu-img" convert -p -O vmdk "/vm/in.qcow2" "/vm/second.vmdk")"}));
}

// Three outcomes are told apart: a new output starts at once, an existing one starts only after a
// Yes, and the input itself is refused with a message and no question, although that file exists
// too.
TEST_F(ImageToolsTest, ConvertAsksBeforeReplacingAnOutputAndRefusesTheInputItself)
{
    TestFolder folder;
    folder.Write("in.qcow2", "an image");
    folder.Write("out.vdi", "an older copy");
    const std::string input = folder / "in.qcow2";
    const std::string existing = folder / "out.vdi";
    // The same file spelled another way. Comparing the two paths as text would not recognise it as
    // the input.
    const std::string inputAgain = folder.Path() + "/./in.qcow2";
    const ScriptedDialogs::Call replace{Kind::Question, existing + " already exists. Replace it?"};
    const struct {
        std::string output;
        std::optional<bool> answer; // to the question, when one comes
        std::vector<ScriptedDialogs::Call> shown;
        bool starts;
    } cases[] = {
        {folder / "new.vdi", std::nullopt, {}, true},
        {existing, false, {replace}, false},
        {existing, true, {replace}, true},
        {input,
         std::nullopt,
         {{Kind::Message, input + " is the Input Image itself. Choose another Output Image."}},
         false},
        {inputAgain,
         std::nullopt,
         {{Kind::Message, inputAgain + " is the Input Image itself. Choose another Output Image."}},
         false},
    };
    view.input = input;
    for (const auto& c : cases) {
        // The answer is part of the trace because out.vdi is tried twice, once with No and once
        // with Yes.
        SCOPED_TRACE(c.output + (c.answer ? *c.answer ? ", Yes" : ", No" : ""));
        dialogs.Forget();
        if (c.answer)
            dialogs.AnswerQuestion(*c.answer);
        view.output = c.output;
        // Jobs pile up over the cases, so each case is measured against the count from just before
        // its own Convert.
        const std::size_t started = programs.jobs.size();
        tools.Convert();
        EXPECT_EQ(dialogs.Calls(), c.shown);
        EXPECT_EQ(programs.jobs.size(), started + (c.starts ? 1 : 0));
        // Lets a conversion that did start finish before the next case begins.
        ASSERT_TRUE(programs.AwaitAllReported());
    }
}

TEST_F(ImageToolsTest, CommandsAndOutcomesGoToTheLogOnlyWhenAskedFor)
{
    view.toResize = "/vm/d.qcow2";
    tools.Resize();
    ASSERT_TRUE(programs.AwaitAllReported());
    EXPECT_TRUE(log.lines.empty());

    view.logs = true;
    programs.Next({"", ProcessEnd{false, 1}});
    tools.Resize();
    // Compared before waiting: the command is logged when the program starts, and the outcome line
    // joins it once the ending is reported.
    EXPECT_EQ(log.lines, std::vector<std::string>{R"("/opt/qemu/qemu-img" resize "/vm/d.qcow2" +1M)"});
    ASSERT_TRUE(programs.AwaitAllReported());
    EXPECT_EQ(log.lines.back(), "qemu-img ended with exit status 1");
}

TEST_F(ImageToolsTest, AMissingQemuImgIsToldAndEndsOnlyThatAction)
{
    programs.missing = {"/opt/qemu/qemu-img"};
    view.toResize = "/vm/d.qcow2";
    tools.Resize();
    ASSERT_EQ(dialogs.Errors().size(), 1u);
    // Only the program's name is looked for, which leaves the rest of the wording free to change.
    EXPECT_NE(dialogs.Errors()[0].find("qemu-img"), std::string::npos) << dialogs.Errors()[0];
    EXPECT_TRUE(programs.jobs.empty());

    // The same ImageTools object is used again, to show that a failed start leaves nothing behind
    // that blocks the next one.
    programs.missing.clear();
    tools.Resize();
    EXPECT_EQ(programs.jobs.size(), 1u);
}

// A cancel writes its empty answer into the field, unlike in the drive slots, where a cancel keeps
// the old value.
TEST_F(ImageToolsTest, BrowsesFillTheirFieldsAndACancelEmptiesThem)
{
    // Labels and patterns alternate, separated by bars. The order is part of the comparison, and
    // each dialog adds the catch-all pair at the end.
    const std::string images =
        "qcow|*.qcow|qcow2|*.qcow2|qed|*.qed|vdi|*.vdi|vmdk|*.vmdk|vhd|*.vhd|vhdx|*.vhdx|luks|*.luks";
    const struct {
        void (ImageTools::*browse)();
        // A pointer to a data member, so one loop can read a different field of the view for each
        // browse.
        std::string ToolsView::*field;
        ScriptedDialogs::Call dialog;
    } cases[] = {
        {&ImageTools::BrowseConvertInput, &ToolsView::input, {Kind::OpenFile, images + "|*.*|*.*"}},
        {&ImageTools::BrowseConvertOutput, &ToolsView::output, {Kind::SaveFile, images + "|*.*|*.*"}},
        {&ImageTools::BrowseImageToResize, &ToolsView::toResize, {Kind::OpenFile, images + "|*.*|*.*"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog.text);
        dialogs.Forget();
        dialogs.Answer("/vm/picked.qcow2");
        (tools.*c.browse)();
        EXPECT_EQ(view.*c.field, "/vm/picked.qcow2");
        dialogs.Answer("");
        (tools.*c.browse)();
        EXPECT_EQ(view.*c.field, "");
        EXPECT_EQ(dialogs.Calls(), (std::vector<ScriptedDialogs::Call>{c.dialog, c.dialog}));
    }
}

// Resetting the amount means that a typed 7 MB does not turn into 7 GB by switching the unit.
TEST_F(ImageToolsTest, TheUnitSwitchesAndTheAmountStartsAgainAtOne)
{
    view.amount = "7";
    tools.SwitchResizeUnit();
    EXPECT_EQ(std::make_pair(view.unit, view.amount), std::make_pair(std::string("GB"), std::string("1")));
    view.amount = "3";
    tools.SwitchResizeUnit();
    EXPECT_EQ(std::make_pair(view.unit, view.amount), std::make_pair(std::string("MB"), std::string("1")));
}

TEST_F(ImageToolsTest, CreateDiskOpensOnTheEmulatorFolderAndLoadsOnlyAnImageHandedBack)
{
    settings.SetHardDiskImage("/vm/old.qcow2");
    // created is still empty here, so the dialog hands back nothing and the old image must stay.
    tools.CreateDisk();
    EXPECT_EQ(settings.HardDiskImage(), "/vm/old.qcow2");

    view.created = "/vm/new.qcow2";
    tools.CreateDisk();
    EXPECT_EQ(settings.HardDiskImage(), "/vm/new.qcow2");
    // Both openings are listed, the one without a result included.
    EXPECT_EQ(view.createOpenedOn, (std::vector<std::string>{"/opt/qemu", "/opt/qemu"}));
}

TEST_F(ImageToolsTest, LoadImageMakesTheImageToResizeTheDiskImage)
{
    view.toResize = "/vm/resized.qcow2";
    tools.LoadImageToResize();
    EXPECT_EQ(settings.HardDiskImage(), "/vm/resized.qcow2");
    // Success is silent; the only dialog tested for this action is the one for an empty field.
    EXPECT_TRUE(dialogs.Calls().empty());
}

} // namespace
} // namespace fendrel::test
