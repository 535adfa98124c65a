// fendrel.exe as a user meets it: unpacked with Dovrak.dll into a folder of its own, started in a
// working folder, driven from outside through its controls.
#include "machine/Acceleration.h"
#include "tests/support/WaitUntil.h"
#include "tests/windows/WindowDriver.h"
#include "tests/windows/WindowsTestSupport.h"
#include "win32/ids/ControlIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace fendrel::windows_test;
namespace ids = fendrel::controls::Form1;

namespace {

// Dovrak.dll lies in the same folder; a test that runs the program from elsewhere has to copy
// both.
std::string ProgramPath() { return BuiltProgram("program\\fendrel.exe"); }

// Only a 64-bit program can load Windows' hypervisor platform library to ask it.
constexpr bool AsksHypervisorPlatform = sizeof(void*) == 8;

// What fendrel.exe tells before an accelerated launch, given what the platform answers.
std::string ToldOfHypervisor(fendrel::HypervisorPlatform answer)
{
    // An empty string means that no message box is to be expected, which holds for every answer in
    // a 32-bit build.
    return AsksHypervisorPlatform ? fendrel::WhpxUnavailableReason(answer) : "";
}

// A working folder whose settings name a QEMU base folder with stand-ins for QEMU's programs.
class WithStandIns : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One program serves as both emulator and disk tool, because it names its report after the
        // name it was copied to.
        CopyProgram(BuiltProgram("windows_emulator_stand_in.exe"), base + "\\qemu-system-x86_64.exe");
        CopyProgram(BuiltProgram("windows_emulator_stand_in.exe"), base + "\\qemu-img.exe");
        // Window place, 64-bit on, the base folder, USB mouse off.
        work.Write("config.ini", "1\r\n1\r\n1\r\n" + base + "\r\n\r\n0\r\nEOF\r\n");
        work.Write("machine0.ini", "111111\r\n");
        work.Write("HDD.ini", "disk.qcow2\r\n");
        work.Write("CDROM.ini", "\r\n");
    }

    std::string LaunchedLine(const std::string& program)
    {
        // The stand-in writes it whole, never empty; a reader can still come a moment early.
        std::string line;
        // The line is kept from the last attempt, so when the time runs out an empty string is
        // returned and the caller's comparison fails. A report from an earlier launch is returned
        // at once; remove it before waiting for a new one.
        fendrel::testing::WaitUntil([&] { return !(line = qemu.Read(program + ".line")).empty(); });
        return line;
    }

    TestFolder work;
    TestFolder qemu;
    // Built from qemu, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    std::string base = qemu.Path();
};

} // namespace

TEST(FendrelWindow, FirstStartInAnEmptyFolderWritesTheDefaultsAndExitWritesTheConfig)
{
    TestFolder work;
    WindowDriver fendrel(ProgramPath(), work.Path());
    EXPECT_EQ(fendrel.Title(), "Fendrel v1.0.4");
    EXPECT_EQ(work.Read("machine0.ini"), "111111\r\n");
    EXPECT_EQ(work.Read("HDD.ini"), "*.qcow2\r\n");
    EXPECT_EQ(work.Read("CDROM.ini"), "\r\n");
    // The machine's files are there from the start, but config.ini is written on the way out.
    EXPECT_FALSE(work.Exists("config.ini"));
    EXPECT_EQ(fendrel.TextOf(ids::EdtBase), "C:\\Program Files\\QEMU");
    EXPECT_EQ(fendrel.TextOf(ids::EdtImage), "*.qcow2");
    EXPECT_EQ(fendrel.TextOf(ids::CboCPU), "athlon");
    EXPECT_EQ(fendrel.TextOf(ids::Label3), "32 bit CPU");
    EXPECT_FALSE(IsWindowVisible(fendrel.Control(ids::imgPointer)));

    fendrel.Click(ids::Button1);
    EXPECT_EQ(fendrel.WaitForEnd(), 0u);
    EXPECT_EQ(work.Read("config.ini"), "1\r\n1\r\n0\r\nC:\\Program Files\\QEMU\r\n\r\n0\r\nEOF\r\n");
}

TEST_F(WithStandIns, LaunchStartsTheEmulatorWithTheWindowsCommandLine)
{
    WindowDriver fendrel(ProgramPath(), work.Path());
    // The numbers are positions in the lists, counted from 0, so a change in the order of a list
    // changes what is picked here.
    fendrel.PickFromList(ids::CboCPU, 8);    // pentium3
    fendrel.PickFromList(ids::CboSysmem, 6); // 512
    fendrel.PickFromList(ids::CboVcard, 0);  // VGA
    fendrel.PickFromList(ids::CboVmem, 2);   // 64
    fendrel.PickFromList(ids::CboSound, 5);  // none
    fendrel.Click(ids::chkUSB);
    fendrel.Click(ids::ChkFullScreen);
    fendrel.Click(ids::OptBoot1);
    fendrel.Click(ids::ChkAccel);
    fendrel.Click(ids::SpeedButton2);
    // Wine has no hypervisor platform: its library is missing, and the launch goes on without it.
    if (AsksHypervisorPlatform) {
        // The box comes before the launch, so the emulator's report cannot be waited for until it
        // is answered.
        EXPECT_EQ(fendrel.AnswerMessageBox(), ToldOfHypervisor(fendrel::HypervisorPlatform::NotTurnedOn));
    }

    // Booting from the CD puts -cdrom and -boot d before -hda; with the hard disk as boot drive
    // the order is the other way round, as the F5 test shows. QEMU tries its -accel options in
    // order, so tcg is what it falls back to when whpx cannot be used.
    EXPECT_EQ(LaunchedLine("qemu-system-x86_64"),
              "\"" + base + "\\qemu-system-x86_64.exe\"" +
                  " -cpu pentium3 -m 512 -smp 2 -device VGA,vgamem_mb=64 -net nic,model=pcnet -net user "
                  "-usbdevice mouse  -full-screen  -cdrom \"\" -boot d -hda \"disk.qcow2\" -accel whpx -accel tcg");
}

// The platform's library is looked for beside the program and where Windows keeps its own, never in
// the working folder: there the stand-in's answer is not heard.
TEST_F(WithStandIns, TheHypervisorPlatformsAnswerIsToldBeforeAnAcceleratedLaunchWhichGoesOn)
{
    using fendrel::HypervisorPlatform;
    const struct {
        const char* answer;
        bool besideProgram;
        HypervisorPlatform heard;
    } cases[] = {
        {"absent", true, HypervisorPlatform::NoVirtualisation},
        {"present", true, HypervisorPlatform::Usable},
        {"fails", true, HypervisorPlatform::NotAnswered},
        {"present", false, HypervisorPlatform::NotTurnedOn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.besideProgram ? " beside the program" : " in the working folder"));
        TestFolder program;
        CopyProgram(ProgramPath(), program / "fendrel.exe");
        CopyProgram(BuiltProgram("program\\Dovrak.dll"), program / "Dovrak.dll");
        const TestFolder& standIn = c.besideProgram ? program : work;
        CopyProgram(BuiltProgram("hypervisor-stand-in\\WinHvPlatform.dll"), standIn / "WinHvPlatform.dll");
        standIn.Write("WinHvPlatform.answer", c.answer);
        // The cases share one QEMU folder. Without this, LaunchedLine would return the line of the
        // case before.
        std::filesystem::remove(qemu / "qemu-system-x86_64.line");

        WindowDriver fendrel(program / "fendrel.exe", work.Path());
        fendrel.Click(ids::ChkAccel);
        fendrel.Click(ids::SpeedButton2);
        // A usable platform gives no reason, so no box is waited for.
        if (const std::string told = ToldOfHypervisor(c.heard); !told.empty()) {
            EXPECT_EQ(fendrel.AnswerMessageBox(), told);
        }
        const std::string line = LaunchedLine("qemu-system-x86_64");
        // Whatever the platform answered, the options stay the same; the message informs and does
        // not change the launch.
        EXPECT_TRUE(line.ends_with(" -accel whpx -accel tcg")) << line;

        fendrel.ClickCloseBox(fendrel.MainWindow());
        // The ticked acceleration box is an unsaved change, so closing asks. IDNO lets the program
        // end without saving it.
        EXPECT_EQ(fendrel.AnswerMessageBox(IDNO), "Save the machine before closing?");
        EXPECT_EQ(fendrel.WaitForEnd(), 0u);
    }
}

// Confirmed as it opens, the folder dialog gives the folder it opened at. (The folder above the
// test's own: Wine's dialog finds no folder inside its user's Temp folder.)
TEST_F(WithStandIns, TheFolderBrowserOpensAtTheQemuFolderOrTheNearestOneAboveIt)
{
    const std::string above = std::filesystem::path(work.Path()).parent_path().string();
    // With a working folder T, the second path is T-gone\deeper. Neither of its two levels exists,
    // so the nearest folder above it is the parent of T, the same one the first case names.
    for (const std::string& folder : {above, work.Path() + "-gone\\deeper"}) {
        SCOPED_TRACE(folder);
        // Replaces the fixture's settings, and has to happen before the program starts and reads
        // them.
        work.Write("config.ini", "1\r\n1\r\n1\r\n" + folder + "\r\n\r\n0\r\nEOF\r\n");
        WindowDriver fendrel(ProgramPath(), work.Path());
        // A folder that is missing is still shown as it was configured; it is the dialog that
        // looks for one above it.
        ASSERT_EQ(fendrel.TextOf(ids::EdtBase), folder);
        fendrel.Click(ids::BtnBrowseBase);
        fendrel.AcceptFolderDialog();
        EXPECT_TRUE(fendrel::testing::WaitUntil([&] { return fendrel.TextOf(ids::EdtBase) == above; }))
            << fendrel.TextOf(ids::EdtBase);
    }
}

TEST_F(WithStandIns, F5LaunchesAsTheButtonDoes)
{
    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.PressKeys({VK_F5});
    // The machine as the fixture saved it: both drives are named, the hard disk first, and the
    // empty CD drive is passed as an empty argument.
    EXPECT_EQ(LaunchedLine("qemu-system-x86_64"),
              "\"" + base + "\\qemu-system-x86_64.exe\"" +
                  " -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user "
                  " -hda \"disk.qcow2\" -cdrom \"\"");
}

TEST_F(WithStandIns, SaveConfigExitAndRestartRestoreTheChoices)
{
    {
        // The block ends the first driver before a second program starts on the same files, so
        // what is checked afterwards can have come from the files alone.
        WindowDriver fendrel(ProgramPath(), work.Path());
        fendrel.PickFromList(ids::CboCPU, 18);  // Haswell
        fendrel.PickFromList(ids::CboSound, 3); // ac97
        fendrel.Click(ids::chkUSB);
        fendrel.Click(ids::Chk3264); // off
        fendrel.Click(ids::ChkFullScreen);
        fendrel.Click(ids::OptBoot1);
        // A carriage return stands for the Enter key. The field holds it as a line break, shown
        // further down as \r\n.
        fendrel.TypeInto(ids::TxtCustom, "-kernel C:\\vm\\vmlinuz\r-append \"console=ttyS0\"");
        // Saving first leaves no unsaved change, and the exit then goes through without a
        // question.
        fendrel.Click(ids::SpeedButton3); // Save Config
        fendrel.Click(ids::Button1);      // Exit
        EXPECT_EQ(fendrel.WaitForEnd(), 0u);
    }
    // The choices stand side by side without separators: 1, 1, 3 for the sound, 1, 18 for the CPU,
    // and 0 for the 64-bit box. In the extra options backslashes are doubled and the line break is
    // written as \r\n in letters, which keeps them on one line of the file.
    EXPECT_EQ(work.Read("machine0.ini"), "1131180\r\nFullScreen=1\r\nBoot=CdRom\r\n"
                                         "ExtraOptions=-kernel C:\\\\vm\\\\vmlinuz\\r\\n-append \"console=ttyS0\"\r\n");
    // The 1 before EOF is the USB mouse, which the fixture had switched off.
    EXPECT_EQ(work.Read("config.ini"), "1\r\n1\r\n0\r\n" + base + "\r\n\r\n1\r\nEOF\r\n");

    WindowDriver fendrel(ProgramPath(), work.Path());
    EXPECT_EQ(fendrel.TextOf(ids::CboCPU), "Haswell");
    EXPECT_EQ(fendrel.TextOf(ids::CboSound), "ac97");
    EXPECT_TRUE(fendrel.IsTicked(ids::chkUSB));
    EXPECT_FALSE(fendrel.IsTicked(ids::Chk3264));
    EXPECT_EQ(fendrel.TextOf(ids::Label3), "32 bit CPU");
    EXPECT_EQ(fendrel.TextOf(ids::EdtBase), base);
    EXPECT_TRUE(fendrel.IsTicked(ids::ChkFullScreen));
    EXPECT_TRUE(fendrel.IsTicked(ids::OptBoot1));
    EXPECT_FALSE(fendrel.IsTicked(ids::OptBoot0));
    EXPECT_EQ(fendrel.TextOf(ids::TxtCustom), "-kernel C:\\vm\\vmlinuz\r\n-append \"console=ttyS0\"");
    EXPECT_FALSE(IsWindowVisible(fendrel.Control(ids::imgPointer)));
}

TEST_F(WithStandIns, TheCloseBoxAsksBeforeAChangedMachineIsLost)
{
    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.PickFromList(ids::CboCPU, 18); // Haswell
    fendrel.ClickCloseBox(fendrel.MainWindow());
    // Cancel must undo the closing altogether: the window stays and the file still holds the old
    // machine.
    EXPECT_EQ(fendrel.AnswerMessageBox(IDCANCEL), "Save the machine before closing?");
    EXPECT_TRUE(IsWindowVisible(fendrel.MainWindow()));
    EXPECT_EQ(work.Read("machine0.ini"), "111111\r\n");

    fendrel.ClickCloseBox(fendrel.MainWindow());
    EXPECT_EQ(fendrel.AnswerMessageBox(IDYES), "Save the machine before closing?");
    EXPECT_EQ(fendrel.WaitForEnd(), 0u);
    // The same digits as before except for the CPU, whose list position 18 replaces a 1.
    EXPECT_EQ(work.Read("machine0.ini"), "1111181\r\n");
}

// The first start's machine names a disk "*.qcow2" that is no file.
TEST_F(WithStandIns, TheDefaultMachineIsRefusedWithBothDrivesEmpty)
{
    // A name with a wildcard counts as no disk, and the fixture's CD drive is empty already, so
    // the launch is refused before the emulator is started.
    work.Write("HDD.ini", "*.qcow2\r\n");
    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.Click(ids::SpeedButton2);
    EXPECT_EQ(fendrel.AnswerMessageBox(), "Both drives are empty");
    EXPECT_FALSE(qemu.Exists("qemu-system-x86_64.line"));
}

TEST_F(WithStandIns, AnEmulatorThatFailsAtOnceShowsItsOwnWordsAndTheLine)
{
    const std::string refusal = "qemu-system-x86_64: -device adlib: 'adlib' is not a valid device model name";
    qemu.Write("fail.txt", refusal);
    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.Click(ids::SpeedButton2);
    const std::string line = LaunchedLine("qemu-system-x86_64");
    EXPECT_EQ(fendrel.AnswerMessageBox(), refusal + "\n\nCommand line: " + line);
}

TEST_F(WithStandIns, CreateDiskRunsQemuImgAndLoadsTheNewImage)
{
    namespace disk = fendrel::controls::FrmCreateDSK;
    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.Click(ids::BtnConvert1);
    HWND dialog = fendrel.WaitForWindow(fendrel::controls::CreateDiskClass);
    ASSERT_NE(dialog, nullptr);
    fendrel.ClickIn(dialog, disk::Button3);
    fendrel.AnswerFileDialog(work / "new.qcow2");
    // This box is what makes the new image the machine's disk once it has been created.
    fendrel.ClickIn(dialog, disk::ChkUse);
    fendrel.ClickIn(dialog, disk::CmdCreate);

    EXPECT_EQ(fendrel.AnswerMessageBox(), "Done.");
    // The / of the test folder binds more tightly than +, so the path is put together before the
    // quotes are added. The size of 250M is what the dialog offers untouched.
    EXPECT_EQ(LaunchedLine("qemu-img"),
              "\"" + base + "\\qemu-img\" create -f qcow2 \"" + work / "new.qcow2" + "\" 250M");
    // The field may change a moment after the box is answered. The comparison that follows repeats
    // the check so that a failure prints both texts.
    fendrel::testing::WaitUntil([&] { return fendrel.TextOf(ids::EdtImage) == work / "new.qcow2"; });
    EXPECT_EQ(fendrel.TextOf(ids::EdtImage), work / "new.qcow2");
}

namespace {

// The main window's tab stops in their order. The Boot pair is one stop, its ticked button (the
// hard disk at first), as radio buttons are on Windows; the arrow keys move between the two.
constexpr int TabOrder[] = {
    ids::CboVcard,         ids::CboVmem,      ids::CboSound,      ids::CboSysmem,      ids::CboCPU,
    ids::EdtImage,         ids::BtnConvert1,  ids::EdtCdrom,      ids::OptBoot0,       ids::Chk3264,
    ids::ChkFullScreen,    ids::ChkAccel,     ids::TxtCustom,     ids::EdtImgInput,    ids::EdtImgOutput,
    ids::EdtImageToResize, ids::SpinSize,     ids::BtnSize,       ids::BtnResize,      ids::Defaults,
    ids::Button1,          ids::EdtBase,      ids::BtnBrowseBase, ids::BtnBrowseBase1, ids::BtnBrowseBase2,
    ids::BtnBrowseResize,  ids::Button5,      ids::ChkDebug,      ids::chkUSB,         ids::SpeedButton1,
    ids::SpeedButton4,     ids::SpeedButton5, ids::SpeedButton3,  ids::SpeedButton2,   ids::SpeedButton6,
    ids::SpeedButton7,     ids::SpeedButton8, ids::SpeedButton9};

// Presses Tab until the focus is on the control, checking each stop on the way.
void TabTo(WindowDriver& fendrel, int id)
{
    const auto stops = std::size(TabOrder);
    // A focus that is not in the list gives stops itself, which the next line turns into a
    // failure.
    auto at = static_cast<std::size_t>(std::find(TabOrder, TabOrder + stops, fendrel.FocusedControl()) - TabOrder);
    ASSERT_LT(at, stops) << "the focus is on no tab stop";
    // The id must be an enabled control of TabOrder. A disabled or unlisted one would be passed
    // over each time and the walk would not end.
    while (TabOrder[at] != id) {
        // The order wraps from the last stop to the first. It steps at least once, then on over
        // disabled controls, such as the video memory list when the chosen card has none to
        // choose.
        do // past the controls that take no focus now
            at = (at + 1) % stops;
        while (!IsWindowEnabled(fendrel.Control(TabOrder[at])));
        fendrel.PressKeys({VK_TAB});
        ASSERT_EQ(fendrel.AwaitFocusOn(TabOrder[at]), TabOrder[at]);
    }
}

// The dots per inch of the programs started while it lives, as Wine reads them at a program's
// start; Windows would want the user to sign in anew.
class ScreenDpi {
public:
    explicit ScreenDpi(DWORD dpi)
    {
        DWORD size = sizeof before_;
        // False when the value does not exist, and then the destructor has to delete it instead of
        // writing a number back.
        hadOne_ = RegGetValueA(HKEY_CURRENT_USER, Key, "LogPixels", RRF_RT_REG_DWORD, nullptr, &before_, &size) ==
                  ERROR_SUCCESS;
        Set(dpi);
    }
    // Runs as well when a failed ASSERT leaves the test early, so the user's setting is put back
    // in that case too.
    ~ScreenDpi()
    {
        if (hadOne_)
            Set(before_);
        else
            RegDeleteKeyValueA(HKEY_CURRENT_USER, Key, "LogPixels");
    }
    // A copy would restore the setting a second time, and earlier than its owner.
    ScreenDpi(const ScreenDpi&) = delete;
    ScreenDpi& operator=(const ScreenDpi&) = delete;

private:
    static constexpr const char* Key = "Control Panel\\Desktop";
    static void Set(DWORD dpi) { RegSetKeyValueA(HKEY_CURRENT_USER, Key, "LogPixels", REG_DWORD, &dpi, sizeof dpi); }

    DWORD before_ = 0;
    bool hadOne_ = false;
};

} // namespace

TEST(FendrelKeys, TabAndShiftTabWalkEveryControlInOrderBothWays)
{
    TestFolder work;
    WindowDriver fendrel(ProgramPath(), work.Path());
    // This test skips no disabled control as TabTo does, so every stop has to be enabled before it
    // begins.
    fendrel.PickFromList(ids::CboVcard, 0); // VGA, whose memory can be chosen
    const int stops = static_cast<int>(std::size(TabOrder));
    ASSERT_EQ(fendrel.AwaitFocusOn(ids::CboVcard), ids::CboVcard);
    for (int step = 1; step <= stops; ++step) {
        fendrel.PressKeys({VK_TAB});
        // The walk starts on stop 0, so Tab number n must reach stop n. With 38 stops, the 38th
        // Tab comes round to 0 again.
        const int expected = TabOrder[step % stops];
        ASSERT_EQ(fendrel.AwaitFocusOn(expected), expected) << "Tab " << step;
    }
    for (int step = 1; step <= stops; ++step) {
        fendrel.PressKeys({VK_SHIFT, VK_TAB});
        // Backwards from stop 0 the first step reaches the last stop, (38 - 1) % 38 = 37, and the
        // 38th is back at 0.
        const int expected = TabOrder[(stops - step) % stops];
        ASSERT_EQ(fendrel.AwaitFocusOn(expected), expected) << "Shift+Tab " << step;
    }
    EXPECT_EQ(fendrel.TextOf(ids::TxtCustom), "") << "no Tab typed into the options";
}

TEST(FendrelKeys, EscInTheOptionsEndsNothingAndTabLeavesThemEitherWay)
{
    TestFolder work;
    WindowDriver fendrel(ProgramPath(), work.Path());
    ASSERT_EQ(fendrel.AwaitFocusOn(ids::CboVcard), ids::CboVcard);
    TabTo(fendrel, ids::TxtCustom);
    // The key without Shift, so a small letter arrives.
    fendrel.PressKeys({'A'});
    fendrel.PressKeys({'B'});
    fendrel.PressKeys({VK_ESCAPE});
    // Each row leaves the options and comes back, so that the next one starts from the same place.
    // Ctrl+Tab has to move on just as Tab does.
    const struct {
        std::vector<WORD> keys, back;
        int leavesTo;
    } leaving[] = {
        {{VK_SHIFT, VK_TAB}, {VK_TAB}, ids::ChkAccel},
        {{VK_TAB}, {VK_SHIFT, VK_TAB}, ids::EdtImgInput},
        {{VK_CONTROL, VK_TAB}, {VK_SHIFT, VK_TAB}, ids::EdtImgInput},
    };
    for (const auto& c : leaving) {
        fendrel.PressKeys(c.keys);
        EXPECT_EQ(fendrel.AwaitFocusOn(c.leavesTo), c.leavesTo);
        fendrel.PressKeys(c.back);
        ASSERT_EQ(fendrel.AwaitFocusOn(ids::TxtCustom), ids::TxtCustom);
    }
    EXPECT_TRUE(fendrel.IsRunning());
    // Neither Esc nor any of the Tabs has left a character behind or removed one.
    EXPECT_EQ(fendrel.TextOf(ids::TxtCustom), "ab");

    fendrel.ClickCloseBox(fendrel.MainWindow());
    EXPECT_EQ(fendrel.AnswerMessageBox(IDNO), "Save the machine before closing?");
    EXPECT_EQ(fendrel.WaitForEnd(), 0u);
}

TEST_F(WithStandIns, TheFocusGoesBackToItsControlWhenAnotherWindowCloses)
{
    namespace windows = fendrel::controls;
    WindowDriver fendrel(ProgramPath(), work.Path());
    // The click also puts the focus on this box, which is where the walk through the cases begins.
    fendrel.Click(ids::ChkDebug); // so that F5 shows the debug window
    // The class #32770 is the one Windows gives its standard dialogs. The last row opens its
    // window by F5 and not by the control itself, so the focus must return to wherever it was.
    const struct {
        int control;
        std::vector<WORD> opens;
        const char* windowClass;
    } cases[] = {
        {ids::SpeedButton1, {VK_RETURN}, windows::AboutWindowClass},
        {ids::BtnBrowseBase1, {VK_SPACE}, "#32770"}, // a file dialog
        {ids::ChkDebug, {VK_F5}, windows::DebugWindowClass},
    };
    ASSERT_EQ(fendrel.AwaitFocusOn(ids::ChkDebug), ids::ChkDebug);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowClass);
        TabTo(fendrel, c.control);
        fendrel.PressKeys(c.opens);
        HWND other = fendrel.WaitForWindow(c.windowClass);
        ASSERT_NE(other, nullptr);
        // Esc goes to the active window, so the one just opened has to be active before the key is
        // pressed.
        fendrel.Activate(other);
        fendrel.PressKeys({VK_ESCAPE}); // Cancel, and closes the debug window as About
        // A window that was destroyed is not visible either, so this holds whether closing hides
        // it or destroys it.
        EXPECT_TRUE(fendrel::testing::WaitUntil([&] { return !IsWindowVisible(other); }, std::chrono::seconds(10)));
        ASSERT_EQ(fendrel.AwaitFocusOn(c.control), c.control);
        EXPECT_EQ(fendrel.ActiveWindow(), fendrel.MainWindow());
    }
    // Where the focus is, Tab goes on.
    fendrel.PressKeys({VK_TAB});
    // The last case left the focus on ChkDebug, and chkUSB is the stop after it.
    EXPECT_EQ(fendrel.AwaitFocusOn(ids::chkUSB), ids::chkUSB);
}

// The debug window, 702 × 233 as designed, is 1410 pixels wide with its frame at 200 %: wider than
// the 1280 × 1024 screen users met it on, and than the 1024 × 768 one that Wine gives the tests.
TEST_F(WithStandIns, At200PercentTheDebugWindowIsShrunkToTheScreenAndTheLogTakesTheLoss)
{
    namespace log = fendrel::controls::Dbg;
    // Set before the program starts, which is when the value is read. Declared before the driver,
    // it is also put back after the driver is gone.
    const ScreenDpi doubled(192);
    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.Click(ids::ChkDebug);
    fendrel.Click(ids::SpeedButton2);
    HWND debug = fendrel.WaitForWindow(fendrel::controls::DebugWindowClass);
    ASSERT_NE(debug, nullptr);

    // Seen in the pixels fendrel.exe sees, not scaled for a program that knows no DPI.
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    RECT screen{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    // The test says something only on a screen narrower than the designed width at 200 %, 1404
    // pixels without the frame.
    ASSERT_LT(screen.right - screen.left, 2 * 702);
    RECT frame{}, client{}, close{}, memo{};
    GetWindowRect(debug, &frame);
    GetClientRect(debug, &client);
    GetWindowRect(GetDlgItem(debug, log::Button1), &close);
    GetWindowRect(GetDlgItem(debug, log::Memo1), &memo);
    // A RECT is two points, so both corners are turned from screen into client coordinates in one
    // call.
    MapWindowPoints(nullptr, debug, reinterpret_cast<POINT*>(&close), 2);
    MapWindowPoints(nullptr, debug, reinterpret_cast<POINT*>(&memo), 2);

    EXPECT_EQ(frame.left, screen.left);
    EXPECT_EQ(frame.right, screen.right);
    EXPECT_GE(frame.top, screen.top);
    EXPECT_LE(frame.bottom, screen.bottom);
    EXPECT_EQ(client.bottom, 2 * 233) << "as high as designed";
    // On a screen 1024 wide, the frame's 6 pixels leave a client width of 1018, so 1404 - 1018 =
    // 386 are lost. Close then runs from 1168 - 386 = 782 to 1342 - 386 = 956, and the log ends at
    // 1344 - 386 = 958 with its left edge still at 30.
    const LONG lost = 2 * 702 - client.right;
    // Close keeps its distance to the window's corner; the log is narrower by what was lost.
    const auto edges = [](const RECT& r) { return std::array<LONG, 4>{r.left, r.top, r.right, r.bottom}; };
    EXPECT_EQ(edges(close), (std::array<LONG, 4>{2 * 584 - lost, 2 * 200, 2 * (584 + 87) - lost, 2 * (200 + 26)}));
    EXPECT_EQ(edges(memo), (std::array<LONG, 4>{2 * 15, 2 * 7, 2 * (15 + 657) - lost, 2 * (7 + 183)}));
}

TEST_F(WithStandIns, TheResizeAmountKeepsToOneTo999WhenTheBoxIsLeft)
{
    work.Write("disk.qcow2", "");
    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.Click(ids::BtnBrowseResize);
    fendrel.AnswerFileDialog(work / "disk.qcow2");
    // The click also changes the unit from M to G, which is why the command at the end of the test
    // asks for +1G.
    fendrel.Click(ids::BtnSize); // the focus on the unit, right after the amount
    ASSERT_EQ(fendrel.AwaitFocusOn(ids::BtnSize), ids::BtnSize);
    // Zero and an emptied box both become 1, the smallest amount. The box takes three digits, so
    // the last 0 of 1000 is not accepted and 100 stays. Leading zeros are dropped.
    const struct {
        std::vector<WORD> typed; // over the amount, which Shift+Tab selects
        std::string kept;
    } cases[] = {
        {{'0'}, "1"}, {{VK_BACK}, "1"}, {{'1', '0', '0', '0'}, "100"}, {{'0', '0', '7'}, "7"}, {{'9', '9', '9'}, "999"},
    };
    for (const auto& c : cases) {
        fendrel.PressKeys({VK_SHIFT, VK_TAB});
        ASSERT_EQ(fendrel.AwaitFocusOn(ids::SpinSize), ids::SpinSize);
        for (const WORD key : c.typed)
            fendrel.PressKeys({key});
        // The amount is corrected when the focus leaves the box, so it is read after the Tab has
        // arrived.
        fendrel.PressKeys({VK_TAB});
        ASSERT_EQ(fendrel.AwaitFocusOn(ids::BtnSize), ids::BtnSize);
        EXPECT_EQ(fendrel.TextOf(ids::SpinSize), c.kept);
    }

    // A click on Resize leaves the box too.
    fendrel.PressKeys({VK_SHIFT, VK_TAB});
    ASSERT_EQ(fendrel.AwaitFocusOn(ids::SpinSize), ids::SpinSize);
    fendrel.PressKeys({VK_BACK});
    // The click comes as a message, which the program takes before any key still waiting.
    ASSERT_TRUE(fendrel::testing::WaitUntil([&] { return fendrel.TextOf(ids::SpinSize).empty(); }));
    fendrel.Click(ids::BtnResize);
    EXPECT_EQ(fendrel.AnswerMessageBox(), "Done");
    // The emptied box became 1 before the command was put together, although no key moved the
    // focus.
    EXPECT_EQ(LaunchedLine("qemu-img"), "\"" + base + "\\qemu-img\" resize \"" + work / "disk.qcow2" + "\" +1G");
}

TEST(FendrelKeys, ArrowsMoveBetweenTheBootButtonsAndLeaveNoOtherControl)
{
    TestFolder work;
    WindowDriver fendrel(ProgramPath(), work.Path());
    ASSERT_EQ(fendrel.AwaitFocusOn(ids::CboVcard), ids::CboVcard);
    TabTo(fendrel, ids::OptBoot0);
    // The arrow both moves the focus and ticks the button it reaches.
    fendrel.PressKeys({VK_DOWN});
    EXPECT_EQ(fendrel.AwaitFocusOn(ids::OptBoot1), ids::OptBoot1);
    EXPECT_TRUE(fendrel.IsTicked(ids::OptBoot1));

    // Down on the last stop, where the labels follow; Shift+Tab from it shows where it stayed.
    fendrel.PressKeys({VK_TAB});
    ASSERT_EQ(fendrel.AwaitFocusOn(ids::Chk3264), ids::Chk3264);
    TabTo(fendrel, ids::SpeedButton9);
    fendrel.PressKeys({VK_DOWN});
    // SpeedButton8 is reached by one step back only if the arrow left the focus on SpeedButton9.
    fendrel.PressKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(fendrel.AwaitFocusOn(ids::SpeedButton8), ids::SpeedButton8);
}

TEST_F(WithStandIns, ConvertAsksBeforeReplacingAnExistingOutputAndNoStartsNothing)
{
    // Both files must exist: the question is asked because of the second one.
    work.Write("in.qcow2", "an image");
    work.Write("out.vdi", "an older copy");
    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.Click(ids::ChkDebug);
    fendrel.Click(ids::BtnBrowseBase1);
    fendrel.AnswerFileDialog(work / "in.qcow2");
    fendrel.Click(ids::BtnBrowseBase2);
    fendrel.AnswerFileDialog(work / "out.vdi");
    ASSERT_EQ(fendrel.TextOf(ids::EdtImgOutput), work / "out.vdi") << "the save dialog takes it without asking";

    const std::string question = work / "out.vdi" + " already exists. Replace it?";
    fendrel.Click(ids::SpeedButton8);
    EXPECT_EQ(fendrel.AnswerMessageBox(IDNO), question);
    fendrel.Click(ids::SpeedButton8);
    EXPECT_EQ(fendrel.AnswerMessageBox(IDYES), question);
    const std::string command =
        "\"" + base + "\\qemu-img\" convert -p -O vdi \"" + work / "in.qcow2" + "\" \"" + work / "out.vdi" + "\"";
    // The output format follows the chosen file's extension, vdi.
    EXPECT_EQ(LaunchedLine("qemu-img"), command);
    // Every start is echoed in the debug window as it happens: one start, after the Yes.
    HWND debug = fendrel.WaitForWindow(fendrel::controls::DebugWindowClass);
    ASSERT_NE(debug, nullptr);
    const std::string log = fendrel.TextIn(debug, fendrel::controls::Dbg::Memo1);
    // The first and the last place where the command is found differ if it was echoed twice, as it
    // would be had the No started it too.
    EXPECT_EQ(log.find(command), log.rfind(command)) << log;

    fendrel.Click(ids::BtnBrowseBase2);
    fendrel.AnswerFileDialog(work / "in.qcow2");
    fendrel.Click(ids::SpeedButton8);
    // The input image also exists, but here replacing it is not offered: the message is a refusal
    // and not a question.
    EXPECT_EQ(fendrel.AnswerMessageBox(),
              work / "in.qcow2" + " is the Input Image itself. Choose another Output Image.");
}

TEST_F(WithStandIns, TheCdTheResizeAndTheOutputDialogsOfferAllFilesLast)
{
    const std::vector<std::string> images{"qcow", "qcow2", "qed", "vdi", "vmdk", "vhd", "vhdx", "luks", "*.*"};
    const struct {
        int button;
        std::vector<std::string> types;
    } dialogs[] = {
        {ids::SpeedButton6, {"iso", "*.*"}},
        {ids::BtnBrowseResize, images},
        {ids::BtnBrowseBase2, images},
    };
    WindowDriver fendrel(ProgramPath(), work.Path());
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.button);
        fendrel.Click(dialog.button);
        // Cancelling closes the dialog, so the next button can be clicked in the main window.
        EXPECT_EQ(fendrel.FileTypesOfferedThenCancel(), dialog.types);
    }
}

TEST_F(WithStandIns, AListShowsTheStartOfItsTextUnlessTheUserIsTypingInItAndAPathFieldItsEnd)
{
    work.Write("machine0.ini", "8111181\r\n"); // no display device, Haswell
    work.Write("HDD.ini", "C:\\Users\\ann\\Virtual Machines\\installers\\freedos-1.3-live.qcow2\r\n");
    WindowDriver fendrel(ProgramPath(), work.Path());
    ASSERT_EQ(fendrel.TextOf(ids::CboVcard), "no display device");
    // The first shown character is counted from 0, so a number above 0 means that the text is
    // scrolled and its beginning is out of sight.
    EXPECT_GT(fendrel.FirstShownCharacter(ids::EdtImage), 0) << "the file name at the end of the path";
    // Asks anew at each call, so that it can be used inside the waits below.
    const auto firstShown = [&] { return fendrel.FirstShownCharacter(ids::CboVcard); };
    using fendrel::testing::WaitUntil;
    EXPECT_TRUE(WaitUntil([&] { return firstShown() == 0; })) << "the focus came with the whole text selected";
    ASSERT_NE(fendrel.OpenDropDown(ids::CboVcard), nullptr);
    ASSERT_GT(firstShown(), 0) << "an open drop-down selects the whole text, the caret at its end";
    fendrel.CloseDropDown(ids::CboVcard);
    EXPECT_TRUE(WaitUntil([&] { return firstShown() == 0; })) << "the drop-down closed with the whole text selected";
    ASSERT_EQ(fendrel.AwaitFocusOn(ids::CboVcard), ids::CboVcard);
    // End is a key the user pressed in the field itself, and from then on the list must not be
    // scrolled back under the caret.
    fendrel.PressKeys({VK_END});
    EXPECT_TRUE(WaitUntil([&] { return firstShown() > 0; })) << "the caret at the end, where typing goes on";
    fendrel.PressKeys({VK_TAB});
    EXPECT_TRUE(WaitUntil([&] { return firstShown() == 0; })) << "once the focus has left";
}

TEST_F(WithStandIns, EachDropDownIsWideEnoughForItsLongestEntry)
{
    WindowDriver fendrel(ProgramPath(), work.Path());
    for (const int list : {ids::CboVcard, ids::CboVmem, ids::CboSound, ids::CboSysmem, ids::CboCPU}) {
        SCOPED_TRACE(list);
        int widest = 0;
        // Measured entry by entry, so a longer text added to a list is covered without a change
        // here.
        for (const std::string& entry : fendrel.EntriesOf(list))
            widest = std::max(widest, fendrel.TextWidth(list, entry));
        HWND dropDown = fendrel.OpenDropDown(list);
        ASSERT_NE(dropDown, nullptr);
        RECT inside{};
        GetClientRect(dropDown, &inside);
        // The client area starts at 0 and leaves out the scroll bar, so its right edge is the
        // width that the text can use.
        EXPECT_GE(inside.right, widest) << "beside the scroll bar, if any";
        fendrel.CloseDropDown(list);
    }
}

namespace {

// A variable of this program's environment, which the programs it starts inherit, while it lives.
class ScopedVariable {
public:
    ScopedVariable(const wchar_t* name, const std::wstring& value) : name_(name)
    {
        // Room for the longest value Windows allows, 32767 characters and the terminating zero.
        wchar_t before[32768];
        const DWORD size = GetEnvironmentVariableW(name, before, static_cast<DWORD>(std::size(before)));
        // On success the size leaves out the terminating zero. A size as large as the buffer would
        // mean that nothing usable was copied.
        if (size > 0 && size < std::size(before))
            before_ = before;
        // A program gets its copy of the environment when it starts, so an object of this class
        // has to be declared before the driver that is to see it.
        SetEnvironmentVariableW(name, value.c_str());
    }
    // A null value removes the variable, which restores the state in which there was none.
    ~ScopedVariable() { SetEnvironmentVariableW(name_, before_ ? before_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // The pointer alone is kept, so the name has to outlive the object, as a literal does.
    const wchar_t* name_;
    std::optional<std::wstring> before_;
};

std::wstring Wide(const std::string& utf8) { return fendrel::test::PathOfText(utf8).wstring(); }

// Greek and Cyrillic names, outside the tests' system code page (1252, Latin letters), in UTF-8.
const std::string Omega = "\xce\xa9mega";                              // Ωmega
const std::string Disk = "\xd0\x94\xd0\xb8\xd1\x81\xd0\xba";           // Диск
const std::string Sophia = "\xce\xa3\xce\xbf\xcf\x86\xce\xaf\xce\xb1"; // Σοφία

} // namespace

// Written by this version (UTF-8) or by an earlier one (the system's code page 1252), the settings
// name folders that reach the emulator with every letter as it is, never another in its place.
TEST(FendrelPaths, TheSettingsPathsReachTheEmulatorExactly)
{
    // The second row holds what an earlier version wrote: Ä is the single byte C4 in code page
    // 1252 and the two bytes C3 84 in UTF-8. C4 followed by the letter r is not valid UTF-8.
    const struct {
        std::string folder, disk;         // as the files hold them
        std::string folderName, diskName; // the same names in UTF-8
    } cases[] = {
        {Omega, Disk + ".qcow2", Omega, Disk + ".qcow2"},
        {"\xc4rger", "M\xfcll.qcow2", "\xc3\x84rger", "M\xc3\xbcll.qcow2"}, // Ärger, Müll in 1252
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folderName);
        TestFolder work;
        TestFolder qemu;
        // Named by the UTF-8 form, while config.ini below gets the bytes of the row's file form.
        // The two agree only if the program reads the file in the right encoding.
        const std::string base = qemu / c.folderName;
        CopyProgram(BuiltProgram("windows_emulator_stand_in.exe"), base + "\\qemu-system-x86_64.exe");
        work.Write("config.ini", "1\r\n1\r\n1\r\n" + qemu.Path() + "\\" + c.folder + "\r\n\r\n0\r\nEOF\r\n");
        work.Write("machine0.ini", "111111\r\n");
        work.Write("HDD.ini", work.Path() + "\\" + c.disk + "\r\n");
        work.Write("CDROM.ini", "\r\n");

        WindowDriver fendrel(ProgramPath(), work.Path());
        EXPECT_EQ(fendrel.TextOf(ids::EdtBase), base);
        EXPECT_EQ(fendrel.TextOf(ids::EdtImage), work / c.diskName);
        fendrel.Click(ids::SpeedButton2);
        std::string line;
        // LaunchedLine belongs to the other fixture and looks in the QEMU folder itself; here the
        // report lies one folder deeper.
        fendrel::testing::WaitUntil(
            [&] { return !(line = qemu.Read(c.folderName + "\\qemu-system-x86_64.line")).empty(); });
        EXPECT_EQ(line, "\"" + base +
                            "\\qemu-system-x86_64.exe\" -cpu athlon -m 16 -smp 2 -device bochs-display -device "
                            "adlib  -net nic,model=pcnet -net user  -hda \"" +
                            work / c.diskName + "\" -cdrom \"\"");
    }
}

TEST(FendrelPaths, AnImageChosenInTheDialogReachesQemuImgExactly)
{
    TestFolder work;
    TestFolder qemu;
    const std::string base = qemu / Omega;
    CopyProgram(BuiltProgram("windows_emulator_stand_in.exe"), base + "\\qemu-img.exe");
    work.Write("config.ini", "1\r\n1\r\n1\r\n" + base + "\r\n\r\n0\r\nEOF\r\n");
    // Made through PathOfText, since a plain narrow string would be read in the system's code
    // page, which has no Greek letters.
    std::filesystem::create_directory(fendrel::test::PathOfText(work / Omega));
    const std::string image = work / (Omega + "\\" + Disk + ".qcow2");
    work.Write(Omega + "\\" + Disk + ".qcow2", "");

    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.Click(ids::BtnBrowseResize);
    fendrel.AnswerFileDialog(image);
    EXPECT_EQ(fendrel.TextOf(ids::EdtImageToResize), image);
    fendrel.Click(ids::BtnResize);
    EXPECT_EQ(fendrel.AnswerMessageBox(), "Done");
    std::string line;
    fendrel::testing::WaitUntil([&] { return !(line = qemu.Read(Omega + "\\qemu-img.line")).empty(); });
    // The amount and the unit were not touched, so the growth is the default of 1M.
    EXPECT_EQ(line, "\"" + base + "\\qemu-img\" resize \"" + image + "\" +1M");
}

// The emulator's own words come from its log, kept in the user's folder whatever its name.
TEST_F(WithStandIns, TheLogsOfAUserNamedInAnotherScriptAreKeptAndRead)
{
    TestFolder user;
    // This folder does not exist yet, so the program has to make the whole way down to its logs.
    const std::string local = user / (Sophia + "\\AppData\\Local");
    const ScopedVariable localAppData(L"LOCALAPPDATA", Wide(local));
    const std::string refusal = "qemu-system-x86_64: -device adlib: 'adlib' is not a valid device model name";
    qemu.Write("fail.txt", refusal);
    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.Click(ids::SpeedButton2);
    const std::string line = LaunchedLine("qemu-system-x86_64");
    EXPECT_EQ(fendrel.AnswerMessageBox(), refusal + "\n\nCommand line: " + line);
    // is_empty throws for a folder that is missing, so this also fails when no log folder was
    // made.
    EXPECT_FALSE(std::filesystem::is_empty(fendrel::test::PathOfText(local + "\\Fendrel\\logs")));
}

// Unpacked where the user may not write (C:\Program Files), Fendrel keeps its settings elsewhere.
TEST(FendrelConfigFolder, TheOptionKeepsTheSettingsInTheFolderItNames)
{
    TestFolder work;
    TestFolder user;
    const std::string roaming = user / (Sophia + "\\AppData\\Roaming");
    const ScopedVariable appData(L"APPDATA", Wide(roaming));
    // The last row gives the option without a folder, which means Fendrel below the user's APPDATA
    // folder.
    const struct {
        std::string argument;
        std::string folder; // where the settings go, made when missing
    } cases[] = {
        {"--config-folder=" + (user / "Fendrel settings"), user / "Fendrel settings"},
        {"--config-folder=" + (user / Omega), user / Omega},
        {"--config-folder", roaming + "\\Fendrel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        // The working folder is the same for all rows, so a settings file wrongly written there
        // would fail the check at the end of its row.
        WindowDriver fendrel(ProgramPath(), work.Path(), {c.argument});
        ASSERT_NE(fendrel.MainWindow(), nullptr);
        fendrel.Click(ids::Button1); // Exit
        EXPECT_EQ(fendrel.WaitForEnd(), 0u);
        for (const char* file : {"config.ini", "machine0.ini", "HDD.ini", "CDROM.ini"})
            EXPECT_TRUE(std::filesystem::is_regular_file(fendrel::test::PathOfText(c.folder + "\\" + file))) << file;
        EXPECT_TRUE(std::filesystem::is_empty(fendrel::test::PathOfText(work.Path())))
            << "nothing in the working folder";
    }
}

// Started from a shortcut there is no terminal to read the reason in.
TEST(FendrelConfigFolder, AFolderThatCannotBeUsedIsExplainedInABoxAndTheProgramEnds)
{
    TestFolder work;
    work.Write("taken", "a file, not a folder");
    // The folder would have to be made below something that is a file, which cannot succeed.
    const std::string folder = work / "taken\\Fendrel";
    WindowDriver fendrel(ProgramPath(), work.Path(), {"--config-folder=" + folder});
    // The program ends without opening its main window; the message box is all it shows.
    EXPECT_EQ(fendrel.MainWindow(), nullptr);
    const std::string shown = fendrel.AnswerMessageBox();
    // The system's own reason follows the last colon and is not compared, since its wording may
    // differ.
    EXPECT_TRUE(shown.starts_with("Fendrel cannot use the settings folder: " + folder + ": ")) << shown;
    EXPECT_EQ(fendrel.WaitForEnd(), 1u);
}

// Settings that cannot be written where the program was started: the message says how to keep
// them in the user's own folder.
TEST(FendrelConfigFolder, ASettingsFileThatCannotBeWrittenNamesTheOption)
{
    TestFolder work;
    TestFolder user;
    const ScopedVariable appData(L"APPDATA", Wide(user.Path()));
    // A folder of that name cannot be opened for writing as a file, whatever rights the user has.
    std::filesystem::create_directory(fendrel::test::PathOfText(work / "machine0.ini")); // in the way
    WindowDriver fendrel(ProgramPath(), work.Path());
    const std::string shown = fendrel.AnswerMessageBox();
    EXPECT_TRUE(shown.starts_with("Could not save machine0.ini in " + work.Path())) << shown;
    // The folder proposed comes from APPDATA, which points to the test's own folder here. Between
    // the beginning and the end checked, the text in the middle is left open.
    EXPECT_TRUE(shown.ends_with("\n\nFendrel can keep its settings in your own folder, " + user.Path() +
                                "\\Fendrel: start it with --config-folder."))
        << shown;
}
