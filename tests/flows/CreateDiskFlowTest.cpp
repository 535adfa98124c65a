/*
 * Drives the create-disk flow without a window or a real qemu-img: a view of plain fields,
 * scripted dialog answers and scripted program ends stand in for them. A typical test queues its
 * answers, browses and creates, then checks the command line, the log, the message boxes and the
 * view's fields. Answers and program ends must be queued before the step that uses them.
 */
#include "flows/CreateDisk.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrograms.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace fendrel::test {
namespace {

using platform::ProcessEnd;
using Kind = ScriptedDialogs::Kind;

// The dialog's fields as plain values; a wait for qemu-img polls the jobs until it has reported.
class DialogView : public CreateDiskView {
public:
    explicit DialogView(ScriptedPrograms& programs) : programs_(programs) {}

    std::string ImagePath() const override { return path; }
    void SetImagePath(const std::string& value) override { path = value; }
    std::string SizeMegabytes() const override { return size; }
    std::string ImageType() const override { return type; }
    bool LoadsCreatedImage() const override { return loads; }
    void SetLoadsCreatedImage(bool value) override { loads = value; }
    void EnableCreate() override { createEnabled = true; }
    JobOutcome AwaitEnd(ProgramJob& job) override
    {
        // The callback writes into this local variable, so the job has to report before the method
        // returns. If it never does, the expectation fails and a default outcome is handed back.
        JobOutcome outcome;
        job.Ended = [&](const JobOutcome& ended) { outcome = ended; };
        EXPECT_TRUE(programs_.AwaitAllReported());
        return outcome;
    }
    void Close(bool created) override { closed = created; }

    std::string path, size = "250", type = "qcow2";
    bool loads = false;
    bool createEnabled = false;
    // Empty while the dialog is open, true after a creation, false after Cancel. EXPECT_FALSE on
    // it therefore checks that nothing closed the dialog, not that it was cancelled.
    std::optional<bool> closed; // created or cancelled

private:
    ScriptedPrograms& programs_;
};

class CreateDiskFlowTest : public ::testing::Test {
protected:
    CreateDiskFlowTest() { flow.SetEmulatorFolder("/opt/qemu"); }

    // Browses for a name and creates it, as the user does.
    void CreateAs(const std::string& name)
    {
        dialogs.Answer(name);
        flow.BrowseName();
        flow.Create();
    }

    // The order matters: the view refers to the programs, and the flow is built from everything
    // above it.
    ScriptedDialogs dialogs;
    ScriptedPrograms programs;
    RecordingLog log;
    DialogView view{programs};
    CreateDisk flow{view, dialogs, log, programs.Jobs(), HostConventions::Posix()};
    TestFolder folder;
};

TEST_F(CreateDiskFlowTest, WithoutANameItAsksForOneAndStartsNothing)
{
    flow.Create();
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Please select Name/Location"});
    EXPECT_TRUE(programs.jobs.empty());
    EXPECT_FALSE(view.closed);
}

TEST_F(CreateDiskFlowTest, ACreatedImageIsLoggedSaidDoneAndClosesTheDialog)
{
    view.size = "4096";
    CreateAs(folder / "new disk.qcow2");
    // Only the paths are quoted, and the size field gets an "M" appended: "4096" becomes 4096M.
    const std::string command = R"("/opt/qemu/qemu-img" create -f qcow2 ")" + folder / "new disk.qcow2" + R"(" 4096M)";
    EXPECT_EQ(programs.CommandLines(), std::vector<std::string>{command});
    EXPECT_EQ(log.lines, (std::vector<std::string>{command, "(quiet) qemu-img ended with exit status 0"}));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Done."});
    EXPECT_EQ(view.closed, true);
}

TEST_F(CreateDiskFlowTest, AFailedCreationShowsQemuImgsWordsKeepsTheDialogOpenAndLoadsNothing)
{
    view.loads = true;
    // Queued before the creation, so the next job prints this text and ends with status 1. The box
    // shows the text without its final newline.
    programs.Next({"qemu-img: /vm/x.qcow2: Could not create: Permission denied\n", ProcessEnd{false, 1}});
    CreateAs("/vm/x.qcow2");
    EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{"qemu-img: /vm/x.qcow2: Could not create: Permission denied"});
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_FALSE(view.closed);
    EXPECT_EQ(flow.TakeImageToLoad(), "");
}

TEST_F(CreateDiskFlowTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes)
{
    const std::string existing = folder / "disk.qcow2";
    // The file has to exist on disk, since its presence is what brings up the question.
    folder.Write("disk.qcow2", "an image");
    dialogs.AnswerQuestion(false);
    CreateAs(existing);
    EXPECT_EQ(dialogs.Questions(), std::vector<std::string>{existing + " already exists. Replace it?"});
    EXPECT_TRUE(programs.jobs.empty());
    EXPECT_FALSE(view.closed) << "No leaves the dialog open";

    dialogs.AnswerQuestion(true);
    // No second browse is needed: the chosen name survives a No.
    flow.Create();
    EXPECT_EQ(programs.jobs.size(), 1u);
    EXPECT_EQ(view.closed, true);
}

TEST_F(CreateDiskFlowTest, LoadHandsOverTheNewPathOnceAndOnlyAfterACreation)
{
    view.loads = true;
    EXPECT_EQ(flow.TakeImageToLoad(), "") << "nothing created yet";
    CreateAs("/vm/new.qcow2");
    EXPECT_EQ(flow.TakeImageToLoad(), "/vm/new.qcow2");
    EXPECT_FALSE(view.loads) << "unticked once handed over";
    EXPECT_EQ(flow.TakeImageToLoad(), "");

    view.loads = true;
    flow.Opened();
    EXPECT_EQ(view.path, "");
    EXPECT_EQ(flow.TakeImageToLoad(), "") << "a new opening has created nothing";

    // The tick counts at the moment of handing over, so unticking after a creation still keeps the
    // image from being loaded.
    CreateAs("/vm/unloaded.qcow2");
    view.loads = false;
    EXPECT_EQ(flow.TakeImageToLoad(), "");
}

TEST_F(CreateDiskFlowTest, BrowseEnablesCreateAndATypeChangeRewritesTheChosenName)
{
    // An empty answer, as from a cancelled browse, clears the field and does not enable Create.
    dialogs.Answer("");
    view.path = "/vm/before.qcow2";
    flow.BrowseName();
    EXPECT_EQ(view.path, "");
    EXPECT_FALSE(view.createEnabled);

    dialogs.Answer("/vm/my.disk.qcow2");
    flow.BrowseName();
    EXPECT_EQ(view.path, "/vm/my.disk.qcow2");
    EXPECT_TRUE(view.createEnabled);
    // Both suffixes go, not just the last: "my.disk.qcow2" becomes "my.vdi".
    flow.TypeChanged("vdi");
    EXPECT_EQ(view.path, "/vm/my.vdi");
    flow.TypeChanged("vmdk");
    EXPECT_EQ(view.path, "/vm/my.vmdk") << "from the chosen name, not the field";
}

TEST_F(CreateDiskFlowTest, CancelUnticksLoadAndClosesWithoutCreating)
{
    view.loads = true;
    flow.Cancel();
    EXPECT_FALSE(view.loads);
    // Compares with false itself, so a dialog left open, with no value, would fail here.
    EXPECT_EQ(view.closed, false);
}

} // namespace
} // namespace fendrel::test
