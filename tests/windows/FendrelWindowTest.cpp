// fendrel.exe as a user meets it: unpacked with Dovrak.dll into a folder of its own, started in a
// working folder, driven from outside through its controls.
#include "ControlIds.h"
#include "WaitUntil.h"
#include "WindowDriver.h"
#include "WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace fendrel::windows_test;
namespace ids = fendrel::controls::Form1;

namespace {

std::string ProgramPath() { return BuiltProgram("program\\fendrel.exe"); }

// A working folder whose settings name a QEMU base folder with stand-ins for QEMU's programs.
class WithStandIns : public ::testing::Test {
protected:
    void SetUp() override
    {
        CopyProgram(BuiltProgram("emulator_stand_in.exe"), base + "\\qemu-system-x86_64.exe");
        CopyProgram(BuiltProgram("emulator_stand_in.exe"), base + "\\qemu-img.exe");
        // Window place, 64-bit on, the base folder, USB mouse off.
        work.Write("config.ini", "1\r\n1\r\n1\r\n" + base + "\r\n\r\n0\r\nEOF\r\n");
        work.Write("machine0.ini", "111111\r\n");
        work.Write("HDD.ini", "*.qcow2\r\n");
        work.Write("CDROM.ini", "\r\n");
    }

    std::string LaunchedLine(const std::string& program)
    {
        // The stand-in writes it whole, never empty; a reader can still come a moment early.
        std::string line;
        fendrel::testing::WaitUntil([&] { return !(line = qemu.Read(program + ".line")).empty(); });
        return line;
    }

    TestFolder work;
    TestFolder qemu;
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

    EXPECT_EQ(LaunchedLine("qemu-system-x86_64"),
              "\"" + base + "\\qemu-system-x86_64.exe\"" +
                  " -cpu pentium3 -m 512 -smp 2 -device VGA,vgamem_mb=64 -net nic,model=pcnet -net user "
                  "-usbdevice mouse  -full-screen  -cdrom \"\" -boot d -hda \"*.qcow2\" -accel whpx -accel tcg");
}

TEST_F(WithStandIns, F5LaunchesAsTheButtonDoes)
{
    WindowDriver fendrel(ProgramPath(), work.Path());
    fendrel.PressKey(VK_F5);
    EXPECT_EQ(LaunchedLine("qemu-system-x86_64"),
              "\"" + base + "\\qemu-system-x86_64.exe\"" +
                  " -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user "
                  " -hda \"*.qcow2\" -cdrom \"\"");
}

TEST_F(WithStandIns, SaveConfigExitAndRestartRestoreTheChoices)
{
    {
        WindowDriver fendrel(ProgramPath(), work.Path());
        fendrel.PickFromList(ids::CboCPU, 18);  // Haswell
        fendrel.PickFromList(ids::CboSound, 3); // ac97
        fendrel.Click(ids::chkUSB);
        fendrel.Click(ids::Chk3264);      // off
        fendrel.Click(ids::SpeedButton3); // Save Config
        fendrel.Click(ids::Button1);      // Exit
        EXPECT_EQ(fendrel.WaitForEnd(), 0u);
    }
    EXPECT_EQ(work.Read("machine0.ini"), "1131180\r\n");
    EXPECT_EQ(work.Read("config.ini"), "1\r\n1\r\n0\r\n" + base + "\r\n\r\n1\r\nEOF\r\n");

    WindowDriver fendrel(ProgramPath(), work.Path());
    EXPECT_EQ(fendrel.TextOf(ids::CboCPU), "Haswell");
    EXPECT_EQ(fendrel.TextOf(ids::CboSound), "ac97");
    EXPECT_TRUE(fendrel.IsTicked(ids::chkUSB));
    EXPECT_FALSE(fendrel.IsTicked(ids::Chk3264));
    EXPECT_EQ(fendrel.TextOf(ids::Label3), "32 bit CPU");
    EXPECT_EQ(fendrel.TextOf(ids::EdtBase), base);
}

TEST_F(WithStandIns, LaunchWithBothDrivesEmptyIsRefused)
{
    work.Write("HDD.ini", "\r\n");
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
    fendrel.ClickIn(dialog, disk::ChkUse);
    fendrel.ClickIn(dialog, disk::CmdCreate);

    EXPECT_EQ(fendrel.AnswerMessageBox(), "Done.");
    EXPECT_EQ(LaunchedLine("qemu-img"),
              "\"" + base + "\\qemu-img\" create -f qcow2 \"" + work / "new.qcow2" + "\" 250M");
    fendrel::testing::WaitUntil([&] { return fendrel.TextOf(ids::EdtImage) == work / "new.qcow2"; });
    EXPECT_EQ(fendrel.TextOf(ids::EdtImage), work / "new.qcow2");
}

TEST_F(WithStandIns, ConvertAsksBeforeReplacingAnExistingOutputAndNoStartsNothing)
{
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
    EXPECT_EQ(LaunchedLine("qemu-img"), command);
    // Every start is echoed in the debug window as it happens: one start, after the Yes.
    HWND debug = fendrel.WaitForWindow(fendrel::controls::DebugWindowClass);
    ASSERT_NE(debug, nullptr);
    const std::string log = fendrel.TextIn(debug, fendrel::controls::Dbg::Memo1);
    EXPECT_EQ(log.find(command), log.rfind(command)) << log;

    fendrel.Click(ids::BtnBrowseBase2);
    fendrel.AnswerFileDialog(work / "in.qcow2");
    fendrel.Click(ids::SpeedButton8);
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
        EXPECT_EQ(fendrel.FileTypesOfferedThenCancel(), dialog.types);
    }
}

TEST_F(WithStandIns, AListShowsTheStartOfItsTextUnlessTheUserIsTypingInItAndAPathFieldItsEnd)
{
    work.Write("machine0.ini", "8111181\r\n"); // no display device, Haswell
    work.Write("HDD.ini", "C:\\Users\\ann\\Virtual Machines\\installers\\freedos-1.3-live.qcow2\r\n");
    WindowDriver fendrel(ProgramPath(), work.Path());
    ASSERT_EQ(fendrel.TextOf(ids::CboVcard), "no display device");
    EXPECT_GT(fendrel.FirstShownCharacter(ids::EdtImage), 0) << "the file name at the end of the path";
    const auto firstShown = [&] { return fendrel.FirstShownCharacter(ids::CboVcard); };
    using fendrel::testing::WaitUntil;
    EXPECT_TRUE(WaitUntil([&] { return firstShown() == 0; })) << "the focus came with the whole text selected";
    ASSERT_NE(fendrel.OpenDropDown(ids::CboVcard), nullptr);
    ASSERT_GT(firstShown(), 0) << "an open drop-down selects the whole text, the caret at its end";
    fendrel.CloseDropDown(ids::CboVcard);
    EXPECT_TRUE(WaitUntil([&] { return firstShown() == 0; })) << "the drop-down closed with the whole text selected";
    fendrel.PressKeyInList(ids::CboVcard, VK_END);
    EXPECT_TRUE(WaitUntil([&] { return firstShown() > 0; })) << "the caret at the end, where typing goes on";
    fendrel.PressKey(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return firstShown() == 0; })) << "once the focus has left";
}

TEST_F(WithStandIns, EachDropDownIsWideEnoughForItsLongestEntry)
{
    WindowDriver fendrel(ProgramPath(), work.Path());
    for (const int list : {ids::CboVcard, ids::CboVmem, ids::CboSound, ids::CboSysmem, ids::CboCPU}) {
        SCOPED_TRACE(list);
        int widest = 0;
        for (const std::string& entry : fendrel.EntriesOf(list))
            widest = std::max(widest, fendrel.TextWidth(list, entry));
        HWND dropDown = fendrel.OpenDropDown(list);
        ASSERT_NE(dropDown, nullptr);
        RECT inside{};
        GetClientRect(dropDown, &inside);
        EXPECT_GE(inside.right, widest) << "beside the scroll bar, if any";
        fendrel.CloseDropDown(list);
    }
}
