/*
 * Tests the disk tools as the main window offers them: converting, resizing and loading images,
 * filling the drive slots, choosing the base folder and opening the creation dialog. DiskToolsTest
 * wires a real main window, debug window and creation dialog to DiskTools, with dialogs and
 * programs scripted. Tests click controls by object name and then read fields, settings, recorded
 * calls and command lines. Convert and resize return at once, so their outcome is visible only
 * after events have run. The change indicator is a running timer, so tests that expect a change to
 * start it stop it first.
 */
#include "qt/disktools/DiskTools.h"
#include "qt/app/MainWindow.h"
#include "qt/common/JobTimer.h"
#include "qt/disktools/CreateDiskDialog.h"
#include "qt/infowindows/DebugWindow.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrograms.h"
#include "tests/support/TestFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <filesystem>

namespace fendrel {
namespace {

using platform::ProcessEnd;
using test::RunEventsUntil;
using test::ScriptedDialogs;
using Kind = ScriptedDialogs::Kind;

// A std::string because the next constant appends to it. Constants in one file are initialised in
// the order they are written, so this one has to stay above.
const std::string ImageFilter =
    "qcow|*.qcow|qcow2|*.qcow2|qed|*.qed|vdi|*.vdi|vmdk|*.vmdk|vhd|*.vhd|vhdx|*.vhdx|luks|*.luks";
const std::string ImageFilterWithAllFiles = ImageFilter + "|*.*|*.*";

// The main window with the disk tools wired to it, as the program builds them, on a chosen host.
class DiskToolsTest : public test::GuiTest {
protected:
    // The later initialisers use host_ because the parameter has already been moved from. Members
    // are built in the order they are declared, so tools, which is given the windows and the
    // creation dialog, comes last.
    explicit DiskToolsTest(HostConventions host = HostConventions::Posix())
        : host_(std::move(host)),
          mainWindow(dialogs, programs.Jobs()),
          createDiskDialog(dialogs, debugWindow, programs.Jobs(), host_),
          tools(mainWindow.DiskToolControls(), mainWindow.Settings(), dialogs, debugWindow, createDiskDialog,
                programs.Jobs(), host_)
    {
        // Setup changes a setting, so the indicator is switched off and the recorded calls are
        // dropped afterwards. Each test then starts with the host's default folder, no blinking
        // and an empty list of calls.
        mainWindow.Settings().SetEmulatorFolder(host_.defaultEmulatorFolder);
        mainWindow.SwitchIndicatorOff();
        dialogs.Forget();
    }

    // Searches below the main window only, and throws on a wrong name or type. The default type
    // QWidget is enough where just common properties are read.
    template <typename Control = QWidget>
    Control& Find(const char* name)
    {
        auto* control = mainWindow.findChild<Control*>(name);
        if (!control)
            throw std::logic_error(std::string("no control ") + name);
        return *control;
    }
    void Click(const char* name) { Find<QAbstractButton>(name).click(); }
    void Browse(const char* button, const std::string& answer)
    {
        // The click opens the file dialog and takes this answer, so it must be queued first. An
        // empty string stands for a cancel.
        dialogs.Answer(answer);
        Click(button);
    }
    std::string Text(const char* field) { return Find<QLineEdit>(field).text().toStdString(); }
    // The indicator has no state of its own here: it counts as on while Timer1 runs.
    bool Blinking() { return Find<QTimer>("Timer1").isActive(); }
    void StopBlinking() { mainWindow.SwitchIndicatorOff(); }
    // Looks for a part of the log, which suits waiting for a line whose end may vary. Exact checks
    // compare the whole log instead.
    bool LogShows(const std::string& text) { return debugWindow.Log().find(text) != std::string::npos; }

    HostConventions host_;
    ScriptedDialogs dialogs;
    test::ScriptedPrograms programs;
    JobTimer jobTimer{programs.Jobs()};
    MainWindow mainWindow;
    DebugWindow debugWindow;
    CreateDiskDialog createDiskDialog;
    DiskTools tools;
};

// Everything as in the base fixture, but with Windows paths and the Windows default folder.
class WindowsDiskToolsTest : public DiskToolsTest {
protected:
    WindowsDiskToolsTest() : DiskToolsTest(HostConventions::Windows()) {}
};

TEST_F(WindowsDiskToolsTest, ConvertStartsQemuImgWithTheBrowsedImages)
{
    mainWindow.Settings().SetEmulatorFolder("C:\\Program Files\\QEMU");
    // Convert writes to the log only with Debug ticked.
    Find<QCheckBox>("ChkDebug").setChecked(true);
    Browse("BtnBrowseBase1", "D:\\my vm\\old disk.vmdk");
    Browse("BtnBrowseBase2", "D:\\my vm\\new.qcow2");
    Click("SpeedButton8");

    // The format after -O follows the extension of the output image, and the input's format is not
    // passed at all. Both paths and the program are quoted.
    const std::string expected =
        R"("C:\Program Files\QEMU\qemu-img" convert -p -O qcow2 "D:\my vm\old disk.vmdk" "D:\my vm\new.qcow2")";
    EXPECT_EQ(programs.CommandLines(), std::vector<std::string>{expected});
    // Before any events have run, only the command has been logged, which shows that the click did
    // not wait for the program.
    EXPECT_EQ(debugWindow.Log(), expected + "\r\n");
    ASSERT_TRUE(RunEventsUntil([&] { return LogShows("qemu-img ended"); }));
    EXPECT_EQ(debugWindow.Log(), expected + "\r\nqemu-img ended with exit status 0\r\n");
    // The two browses are the only calls. The input is opened and the output saved, both with the
    // filter that ends in all files.
    EXPECT_EQ(dialogs.Calls(), (std::vector<ScriptedDialogs::Call>{{Kind::OpenFile, ImageFilterWithAllFiles},
                                                                   {Kind::SaveFile, ImageFilterWithAllFiles}}))
        << "no completion message";
}

TEST_F(WindowsDiskToolsTest, ResizeAddsTheAmountInTheUnitShown)
{
    mainWindow.Settings().SetEmulatorFolder("C:\\Program Files\\QEMU");
    Browse("BtnBrowseResize", "D:\\vm\\disk.qcow2");
    auto& amount = Find<QSpinBox>("SpinSize");
    amount.setValue(12);
    Click("BtnResize");
    Click("BtnSize");
    // Set after the unit button, because changing the unit puts the amount back to 1.
    amount.setValue(5);
    Click("BtnResize");

    EXPECT_EQ(programs.CommandLines(),
              (std::vector<std::string>{R"("C:\Program Files\QEMU\qemu-img" resize "D:\vm\disk.qcow2" +12M)",
                                        R"("C:\Program Files\QEMU\qemu-img" resize "D:\vm\disk.qcow2" +5G)"}));
    // Each of the two resizes reports its own end, so two messages are awaited.
    ASSERT_TRUE(RunEventsUntil([&] { return dialogs.Messages().size() == 2; }));
    EXPECT_EQ(dialogs.Calls(),
              (std::vector<ScriptedDialogs::Call>{
                  {Kind::OpenFile, ImageFilterWithAllFiles}, {Kind::Message, "Done"}, {Kind::Message, "Done"}}));
    EXPECT_FALSE(debugWindow.isVisible()) << "Debug is not ticked";
    EXPECT_EQ(debugWindow.Log(), "");
}

TEST_F(DiskToolsTest, ConvertAndResizeOnPosixQuoteThePathsWithSpaces)
{
    mainWindow.Settings().SetEmulatorFolder("/opt/qemu 7/bin");
    Browse("BtnBrowseBase1", "/home/ann/my vms/old.qcow2");
    // The ".vhd" output must appear as format "vpc" in the command, while the file name keeps its
    // extension.
    Browse("BtnBrowseBase2", "/home/ann/my vms/new disk.vhd");
    Click("SpeedButton8");
    Browse("BtnBrowseResize", "/home/ann/my vms/new disk.vhd");
    // One click changes MB to GB and sets the amount to 1, hence "+1G" without touching the
    // amount.
    Click("BtnSize");
    Click("BtnResize");

    EXPECT_EQ(
        programs.CommandLines(),
        (std::vector<std::string>{
            R"("/opt/qemu 7/bin/qemu-img" convert -p -O vpc "/home/ann/my vms/old.qcow2" "/home/ann/my vms/new disk.vhd")",
            R"("/opt/qemu 7/bin/qemu-img" resize "/home/ann/my vms/new disk.vhd" +1G)"}));
}

TEST_F(DiskToolsTest, ResizeSaysDoneOnlyWhenQemuImgSucceededAndShowsItsWordsWhenItFailed)
{
    Find<QCheckBox>("ChkDebug").setChecked(true);
    Browse("BtnBrowseResize", "/vm/disk.vdi");
    const std::string command = R"("/usr/bin/qemu-img" resize "/vm/disk.vdi" +1M)";
    // Each row holds what the program does, the one box the user must see and the line for the
    // log. An end of {false, 1} means exit status 1 and {true, 9} means signal 9. The last program
    // prints nothing, so the error box falls back to the sentence about how it ended.
    const struct {
        test::ScriptedPrograms::Script script;
        ScriptedDialogs::Call shown;
        std::string echoed;
    } cases[] = {
        {{"", ProcessEnd{}}, {Kind::Message, "Done"}, "qemu-img ended with exit status 0"},
        {{"qemu-img: Image format driver does not support resize\n", ProcessEnd{false, 1}},
         {Kind::Error, "qemu-img: Image format driver does not support resize"},
         "qemu-img ended with exit status 1: qemu-img: Image format driver does not support resize"},
        {{"", ProcessEnd{true, 9}}, {Kind::Error, "qemu-img ended with signal 9"}, "qemu-img ended with signal 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.echoed);
        dialogs.Forget();
        // Empties the log, so that it can be compared as a whole in each round.
        debugWindow.ClearClicked();
        programs.Next(c.script);
        Click("BtnResize");
        EXPECT_EQ(debugWindow.Log(), command + "\r\n") << "echoed when started";
        // The end of the program is noticed only while events run, so the wait lasts until a box
        // has been shown. By then the log line must be there as well.
        ASSERT_TRUE(RunEventsUntil([&] { return !dialogs.Calls().empty(); }));
        EXPECT_EQ(dialogs.Calls(), std::vector<ScriptedDialogs::Call>{c.shown});
        EXPECT_EQ(debugWindow.Log(), command + "\r\n" + c.echoed + "\r\n");
    }
}

TEST_F(DiskToolsTest, ResizeWaitsForQemuImgWithoutHoldingUpTheWindow)
{
    Browse("BtnBrowseResize", "/vm/slow.qcow2");
    // The first resize gets no end and stays running. The script applies to the next program only,
    // so the second one ends normally.
    programs.Next({"", std::nullopt});
    Click("BtnResize");
    // Another image can be browsed and resized while the first program is still running.
    Browse("BtnBrowseResize", "/vm/quick.qcow2");
    Click("BtnResize");

    ASSERT_TRUE(RunEventsUntil([&] { return !dialogs.Messages().empty(); }));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Done"}) << "only the quick one has ended";
    // Jobs are numbered in the order they were started, so 0 is the slow one. Its own "Done" must
    // still come, although a later resize has finished before it.
    programs.jobs[0].End({});
    ASSERT_TRUE(RunEventsUntil([&] { return dialogs.Messages().size() == 2; }));
}

TEST_F(DiskToolsTest, ConvertShowsProgressSharedByTheConversionsThatRun)
{
    auto& bar = Find<QProgressBar>("PrgConvert");
    // isHidden asks about the bar's own state. isVisible would also depend on the main window
    // being shown.
    EXPECT_TRUE(bar.isHidden());
    Browse("BtnBrowseBase1", "/vm/in.qcow2");
    Browse("BtnBrowseBase2", "/vm/first.vdi");
    // The text imitates the progress output of qemu-img, which ends in a carriage return and no
    // line feed. Progress must therefore be read before a line is complete.
    programs.Next({"    (0.00/100%)\r", std::nullopt});
    Click("SpeedButton8");
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.format(), "%p%");

    programs.jobs[0].Write("    (12.50/100%)\r");
    // The bar shows whole percents, so 12.50 appears as 12.
    ASSERT_TRUE(RunEventsUntil([&] { return bar.value() == 12; }));

    Browse("BtnBrowseBase2", "/vm/second.vmdk");
    programs.Next({"", std::nullopt});
    Click("SpeedButton8");
    // With two conversions the bar shows their mean: 12.5 and 0 give 6.25, shown as 6. Once the
    // second reaches 50, the mean is 31.25, shown as 31.
    EXPECT_EQ(bar.format(), "2 conversions %p%");
    EXPECT_EQ(bar.value(), 6);
    programs.jobs[1].Write("    (50.00/100%)\r");
    ASSERT_TRUE(RunEventsUntil([&] { return bar.value() == 31; }));

    programs.jobs[0].Write("    (100.00/100%)\r\n");
    programs.jobs[0].End({});
    // The format without a count means that only one conversion is left. The finished one drops
    // out of the mean, so the bar falls from a higher value to the 50 of the other.
    ASSERT_TRUE(RunEventsUntil([&] { return bar.format() == "%p%"; }));
    EXPECT_EQ(bar.value(), 50);
    EXPECT_TRUE(dialogs.Messages().empty()) << "a conversion that worked says nothing";

    programs.jobs[1].Write("qemu-img: error while writing at byte 0: No space left on device\n");
    programs.jobs[1].End({false, 1});
    ASSERT_TRUE(RunEventsUntil([&] { return !dialogs.Errors().empty(); }));
    // The bar goes away when the last conversion ends, even if that one failed.
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(dialogs.Errors(),
              std::vector<std::string>{"qemu-img: error while writing at byte 0: No space left on device"});
}

TEST_F(DiskToolsTest, ConvertAsksBeforeReplacingAnOutputAndRefusesTheInputItself)
{
    folder.Write("in.qcow2", "an image");
    folder.Write("out.vdi", "an older copy");
    const std::string input = folder / "in.qcow2";
    const std::string output = folder / "out.vdi";
    Browse("BtnBrowseBase1", input);
    Browse("BtnBrowseBase2", output);
    dialogs.Forget();
    // No must start nothing and Yes exactly one job. Both rounds use the same fields, so a refusal
    // may not change them.
    for (const bool yes : {false, true}) {
        dialogs.AnswerQuestion(yes);
        Click("SpeedButton8");
        EXPECT_EQ(programs.jobs.size(), yes ? 1u : 0u);
    }
    EXPECT_EQ(dialogs.Questions(), std::vector<std::string>(2, output + " already exists. Replace it?"));

    dialogs.Forget();
    // The extra "/./" makes the text differ from the input's path although it names the same file.
    // A plain comparison of strings would miss it, and the conversion would write over its own
    // source.
    Browse("BtnBrowseBase2", folder.Path() + "/./in.qcow2");
    Click("SpeedButton8");
    EXPECT_EQ(dialogs.Messages(),
              std::vector<std::string>{folder.Path() +
                                       "/./in.qcow2 is the Input Image itself. Choose another Output Image."});
    // Still the one job from the Yes above: the refused conversion has not started.
    EXPECT_EQ(programs.jobs.size(), 1u);
}

TEST_F(DiskToolsTest, MissingImagesAreReportedAndNothingStarts)
{
    // Covers both fields empty, only the output set, and only the input set. The input is checked
    // first, so the first two give the same message. Then come resize and load without an image.
    Click("SpeedButton8");
    Browse("BtnBrowseBase2", "/vm/out.qcow2");
    Click("SpeedButton8");
    Browse("BtnBrowseBase2", "");
    Browse("BtnBrowseBase1", "/vm/in.qcow2");
    Click("SpeedButton8");
    Click("BtnResize");
    Click("SpeedButton9");

    // The texts are compared letter for letter, so these strings have to match the program's own
    // spelling.
    EXPECT_EQ(dialogs.Messages(),
              (std::vector<std::string>{"Intput Filename is missing", "Intput Filename is missing",
                                        "Output Filename is missing", "Nothing to Resize", "Nothing to Load"}));
    EXPECT_TRUE(programs.jobs.empty());
    EXPECT_FALSE(Blinking());
}

TEST_F(DiskToolsTest, CancellingABrowseEmptiesItsField)
{
    const struct {
        const char* button;
        const char* field;
    } browses[] = {
        {"BtnBrowseBase1", "EdtImgInput"}, {"BtnBrowseBase2", "EdtImgOutput"}, {"BtnBrowseResize", "EdtImageToResize"}};
    for (const auto& browse : browses) {
        // The field is filled first, as a cancel on an empty field would prove nothing. These
        // three fields lose their path on a cancel, unlike the drive slots and the base folder.
        Browse(browse.button, "/vm/disk.qcow2");
        EXPECT_EQ(Text(browse.field), "/vm/disk.qcow2");
        Browse(browse.button, "");
        EXPECT_EQ(Text(browse.field), "") << browse.field;
    }
}

TEST_F(DiskToolsTest, UnitToggleSetsTheAmountBackToOne)
{
    auto& amount = Find<QSpinBox>("SpinSize");
    auto& unit = Find<QPushButton>("BtnSize");
    // Any amount other than 1 will do, so that the reset can be seen. It is tested in both
    // directions, from MB to GB and back.
    amount.setValue(40);
    Click("BtnSize");
    EXPECT_EQ(unit.text(), "GB");
    EXPECT_EQ(amount.value(), 1);
    amount.setValue(7);
    Click("BtnSize");
    EXPECT_EQ(unit.text(), "MB");
    EXPECT_EQ(amount.value(), 1);
}

TEST_F(DiskToolsTest, AMissingQemuImgOrAFailedStartIsReportedAndEndsOnlyThatAction)
{
    Find<QCheckBox>("ChkDebug").setChecked(true);
    mainWindow.Settings().SetEmulatorFolder("/nowhere");
    Browse("BtnBrowseBase1", "/vm/in.qcow2");
    Browse("BtnBrowseBase2", "/vm/out.vdi");
    Browse("BtnBrowseResize", "/vm/in.qcow2");
    const std::string missing = "qemu-img was not found in the QEMU base folder /nowhere";
    const std::string failed = R"(Failed to execute "/nowhere/qemu-img" : 13)";

    // The first round has no program to start, and the second finds one that fails to start.
    // Missing has to be cleared for the second, or the start would never be tried.
    for (const std::string& error : {missing, failed}) {
        SCOPED_TRACE(error);
        dialogs.Forget();
        if (error == missing) {
            programs.missing = {"/nowhere/qemu-img"};
        } else {
            programs.missing.clear();
            programs.failStartWith = failed;
        }
        Click("SpeedButton8");
        Click("BtnResize");
        // One error for each of the two clicks: the failed convert does not keep the resize from
        // being tried.
        EXPECT_EQ(dialogs.Calls(), (std::vector<ScriptedDialogs::Call>{{Kind::Error, error}, {Kind::Error, error}}))
            << "no \"Done\"";
        // A conversion that never started must not leave a progress bar behind.
        EXPECT_TRUE(Find<QProgressBar>("PrgConvert").isHidden());
    }
    // Debug is ticked, so the empty log shows that a command is logged only when its program has
    // started.
    EXPECT_EQ(debugWindow.Log(), "");
    EXPECT_TRUE(programs.jobs.empty());

    programs.missing.clear();
    programs.failStartWith.clear();
    // The same fields work once the obstacles are gone, without browsing again.
    Click("SpeedButton8");
    EXPECT_EQ(programs.jobs.size(), 1u);
}

TEST_F(DiskToolsTest, LoadImageReplacesTheDiskImageAndStartsTheIndicator)
{
    mainWindow.Settings().SetHardDiskImage("/vm/old.qcow2");
    // Stopped after the old image is set, so that the blinking at the end can come only from the
    // load.
    StopBlinking();
    Browse("BtnBrowseResize", "/vm/grown.qcow2");
    Click("SpeedButton9");
    EXPECT_EQ(Text("EdtImage"), "/vm/grown.qcow2");
    EXPECT_EQ(mainWindow.Settings().HardDiskImage(), "/vm/grown.qcow2");
    EXPECT_TRUE(Blinking());
}

TEST_F(DiskToolsTest, DriveSlotsFillAndEmptyTheirFieldsAndStartTheIndicatorOnRealChanges)
{
    // The two drives behave alike and differ only in their controls and filter. The CD slot offers
    // "iso" before all files, and the disk slot offers all files alone.
    const struct {
        const char* fill;
        const char* empty;
        const char* field;
        std::string filter;
    } driveSlots[] = {{"SpeedButton4", "SpeedButton5", "EdtImage", "*.*|*.*"},
                      {"SpeedButton6", "SpeedButton7", "EdtCdrom", "iso|*.iso|*.*|*.*"}};
    for (const auto& slot : driveSlots) {
        SCOPED_TRACE(slot.field);
        dialogs.Forget();
        Browse(slot.fill, "/vm/any name.bin");
        EXPECT_EQ(dialogs.Calls(), (std::vector<ScriptedDialogs::Call>{{Kind::OpenFile, slot.filter}}));
        EXPECT_EQ(Text(slot.field), "/vm/any name.bin");
        EXPECT_TRUE(Blinking());

        // Stopped before each step, so every check of Blinking speaks for that step alone.
        StopBlinking();
        Browse(slot.fill, "");
        EXPECT_EQ(Text(slot.field), "/vm/any name.bin") << "a cancel keeps the path";
        EXPECT_FALSE(Blinking());

        Click(slot.empty);
        EXPECT_EQ(Text(slot.field), "");
        EXPECT_TRUE(Blinking());

        StopBlinking();
        // Only a real change counts: the slot is already empty, so a second click must not ask the
        // user to save anything.
        Click(slot.empty);
        EXPECT_FALSE(Blinking()) << "emptying an empty field is no change";
    }
    EXPECT_EQ(mainWindow.Settings().HardDiskImage(), "");
    EXPECT_EQ(mainWindow.Settings().CdImage(), "");
}

// The folder dialog opens at the folder in the field, or at the nearest one above it that is there.
TEST_F(DiskToolsTest, BaseFolderBrowseOpensAtTheFolderTakesTheChosenOneAndACancelKeepsIt)
{
    // A folder on disk is needed because the start folder depends on what exists there.
    const test::TestFolder qemu;
    const std::string chosen = qemu / "qemu 8";
    std::filesystem::create_directory(chosen);
    Browse("BtnBrowseBase", chosen);
    EXPECT_EQ(Text("EdtBase"), chosen);
    EXPECT_EQ(mainWindow.Settings().EmulatorFolder(), chosen);
    EXPECT_TRUE(Blinking());

    StopBlinking();
    Browse("BtnBrowseBase", "");
    EXPECT_EQ(Text("EdtBase"), chosen);
    EXPECT_FALSE(Blinking());

    // The field still names the removed folder, so the next browse has to fall back to the one
    // above it.
    std::filesystem::remove(chosen);
    Browse("BtnBrowseBase", "");
    // Three browses, three start folders: the default, the chosen folder, and its parent after the
    // removal. The default has to exist on the machine that runs the test, or a folder above it
    // would be recorded.
    EXPECT_EQ(dialogs.Calls(), (std::vector<ScriptedDialogs::Call>{{Kind::ChooseFolder, host_.defaultEmulatorFolder},
                                                                   {Kind::ChooseFolder, chosen},
                                                                   {Kind::ChooseFolder, qemu.Path()}}));
}

// The profile keeps the options, so clearing them is a change to save.
TEST_F(DiskToolsTest, ClearEmptiesTheOptionsAndStartsTheIndicator)
{
    auto& options = Find<QPlainTextEdit>("TxtCustom");
    options.setPlainText("-no-reboot");
    // Stops any blinking caused by entering the options, so that the check below sees the effect
    // of the clear alone.
    StopBlinking();
    Click("Button5");
    EXPECT_EQ(options.toPlainText(), "");
    EXPECT_EQ(mainWindow.Settings().ExtraOptions(), "");
    EXPECT_TRUE(Blinking());
}

// Runs the Create Disk dialog from the main window's Create button; `act` works the open dialog.
class CreateFromMainWindowTest : public DiskToolsTest {
protected:
    void CreateButton(const std::function<void(QDialog&)>& act)
    {
        bool answered = false;
        // Registered before the click, since the click runs the dialog and returns only after it
        // has closed. Capturing locals by reference is fine for the same reason.
        test::AnswerNextModal([&](QWidget& modal) {
            answered = true;
            EXPECT_EQ(&modal, &createDiskDialog);
            act(createDiskDialog);
            // Closes the dialog if act has left it open, or the click below would never return.
            // This is also how a test imitates the close box.
            if (createDiskDialog.isVisible())
                createDiskDialog.close();
        });
        Click("BtnConvert1");
        // Without this check, a dialog that never opened would skip act and all checks in it
        // unnoticed.
        ASSERT_TRUE(answered);
    }
    // Find searches the main window, so controls of the creation dialog are looked up through the
    // dialog passed in.
    template <typename Control>
    static Control& In(QDialog& dialog, const char* name)
    {
        return *dialog.findChild<Control*>(name);
    }
};

TEST_F(CreateFromMainWindowTest, CreateUsesTheWindowsFolderLogsAlwaysAndLoadsTheNewImage)
{
    mainWindow.Settings().SetEmulatorFolder("/opt/my qemu");
    mainWindow.Settings().SetHardDiskImage("/vm/old.qcow2");
    StopBlinking();

    CreateButton([&](QDialog& dialog) {
        dialogs.Answer("/vm/new disk.img");
        In<QPushButton>(dialog, "Button3").click();
        auto& type = In<QComboBox>(dialog, "CboType");
        // Picked after the browse, so it turns the answer "/vm/new disk.img" into "/vm/new
        // disk.vdi", the path that the command and the disk slot must both show.
        type.setCurrentIndex(type.findText("vdi"));
        In<QCheckBox>(dialog, "ChkUse").setChecked(true);
        In<QPushButton>(dialog, "CmdCreate").click();
    });

    const std::string expected = R"("/opt/my qemu/qemu-img" create -f vdi "/vm/new disk.vdi" 250M)";
    EXPECT_EQ(programs.CommandLines(), std::vector<std::string>{expected});
    EXPECT_EQ(debugWindow.Log(), expected + "\r\nqemu-img ended with exit status 0\r\n")
        << "logged with Debug unticked";
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Done."});
    // The image field and the setting are checked separately, as the path has to replace the old
    // one in both.
    EXPECT_EQ(Text("EdtImage"), "/vm/new disk.vdi");
    EXPECT_EQ(mainWindow.Settings().HardDiskImage(), "/vm/new disk.vdi");
    EXPECT_TRUE(Blinking());
    // The tick is used up by the load, so the next creation does not replace the disk image
    // unasked.
    EXPECT_FALSE(In<QCheckBox>(createDiskDialog, "ChkUse").isChecked());
}

TEST_F(CreateFromMainWindowTest, ClosingWithoutCreatingLoadsNothing)
{
    mainWindow.Settings().SetHardDiskImage("/vm/old.qcow2");
    StopBlinking();

    CreateButton([&](QDialog& dialog) {
        dialogs.Answer("/vm/new.img");
        In<QPushButton>(dialog, "Button3").click();
        // A name is chosen and Load is ticked, but Create is never clicked, so neither may have an
        // effect on the main window.
        In<QCheckBox>(dialog, "ChkUse").setChecked(true);
    }); // closed with the close box

    EXPECT_EQ(Text("EdtImage"), "/vm/old.qcow2");
    EXPECT_FALSE(Blinking());
    EXPECT_TRUE(programs.jobs.empty());

    CreateButton([&](QDialog& dialog) {
        // The second opening starts without a name, yet Create is still enabled from the first, so
        // the click ends in the message and the dialog stays open.
        EXPECT_EQ(In<QLineEdit>(dialog, "EdtDSK").text(), "");
        In<QPushButton>(dialog, "CmdCreate").click();
        EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Please select Name/Location"});
        EXPECT_TRUE(dialog.isVisible());
        // Leaves through Cancel this time. The Load tick has survived the close box from the first
        // opening, and only this click removes it.
        In<QPushButton>(dialog, "Button1").click();
    });

    EXPECT_EQ(Text("EdtImage"), "/vm/old.qcow2");
    EXPECT_FALSE(In<QCheckBox>(createDiskDialog, "ChkUse").isChecked()) << "Cancel unticks Load";
}

} // namespace
} // namespace fendrel
