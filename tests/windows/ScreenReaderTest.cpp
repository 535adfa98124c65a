// fendrel.exe as a screen reader reads it: each control's accessible object, asked for as screen
// readers ask for it (AccessibleObjectFromWindow), with its name and description.
#include "tests/support/WaitUntil.h"
#include "tests/windows/WindowDriver.h"
#include "tests/windows/WindowsTestSupport.h"
#include "win32/ids/ControlIds.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace fendrel::windows_test;
namespace windows = fendrel::controls;
namespace ids = windows::Form1;

namespace {

// Turns a BSTR's UTF-16 into UTF-8, so the texts compare with the plain string literals in the
// tests. It takes over the BSTR and frees it, so a caller must not touch the pointer afterwards.
std::string Narrow(BSTR text)
{
    // A getter that supplies no text leaves the pointer null, and that reads as an empty string.
    if (!text)
        return {};
    // SysStringLen leaves out the terminator. With this explicit length the first conversion call
    // returns just the bytes of the text: "OK" has length 2 and gives 2 bytes, with no trailing
    // zero to spoil a comparison. For an empty BSTR both calls return 0 and the result stays
    // empty.
    const int length = static_cast<int>(SysStringLen(text));
    std::string narrow(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
    SysFreeString(text);
    return narrow;
}

enum class Text { Name, Description };

// The control's name or description as its accessible object gives it.
std::string Read(HWND control, Text text)
{
    // The window belongs to another process, so COM hands back an interface pointer that must be
    // released here once the text has been fetched.
    IAccessible* object = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(control, OBJID_CLIENT, IID_PPV_ARGS(&object));
    // The failure becomes a text of its own, with the HRESULT in decimal. It can't pass for an
    // empty description, and a failed comparison shows the error code in the test's output.
    if (FAILED(found))
        return "(no accessible object: " + std::to_string(found) + ")";
    // CHILDID_SELF in a VT_I4 variant asks about the object itself and not about one of its child
    // elements.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // Starts as null so that a getter which sets nothing ends up as "" through Narrow.
    BSTR read = nullptr;
    if (text == Text::Name)
        object->get_accName(self, &read);
    else
        object->get_accDescription(self, &read);
    // The BSTR is the caller's own allocation, so it outlives the object; Narrow frees it.
    object->Release();
    return Narrow(read);
}

std::string NameOf(HWND control) { return Read(control, Text::Name); }

// The text a control reads as, once it does (the window takes posted clicks in its own time).
std::string AwaitRead(HWND control, Text text, const std::string& expected)
{
    std::string read;
    // Each round stores what it read before comparing. After ten seconds without a match the last
    // text is still returned, so the caller's EXPECT_EQ shows what the control really said and not
    // just that time ran out.
    fendrel::testing::WaitUntil([&] { return (read = Read(control, text)) == expected; }, std::chrono::seconds(10));
    return read;
}

// Callback for EnumChildWindows, which also visits children of children. The LPARAM carries the
// address of the caller's vector, valid because the enumeration finishes before the call returns.
BOOL CALLBACK CollectTabStop(HWND control, LPARAM stops)
{
    if (GetWindowLongA(control, GWL_STYLE) & WS_TABSTOP)
        reinterpret_cast<std::vector<int>*>(stops)->push_back(GetDlgCtrlID(control));
    // FALSE would end the enumeration early and leave later tab stops unchecked.
    return TRUE;
}

// Every control of the window is named as the table says, a list's text box as its list, every
// control that Tab reaches is in the table, and no two are named alike.
void ExpectNamed(HWND window, const std::vector<std::pair<int, std::string>>& table)
{
    // Holds the names met so far; insert reports false in its second member when a name is already
    // there.
    std::set<std::string> names;
    for (const auto& [id, name] : table) {
        SCOPED_TRACE(id);
        HWND control = GetDlgItem(window, id);
        EXPECT_EQ(NameOf(control), name);
        // A combo box with an editable field holds a child window of class Edit, and the keyboard
        // focus lands on that child, so it needs the name too. Controls without such a child skip
        // this check.
        if (HWND textBox = FindWindowExA(control, nullptr, "Edit", nullptr)) {
            EXPECT_EQ(NameOf(textBox), name) << "the list's text box";
        }
        EXPECT_TRUE(names.insert(name).second) << "a second control named " << name;
    }
    // The loop above goes from table to window; this one goes from window to table, so a newly
    // added tab stop fails the test until it gets an entry.
    std::vector<int> stops;
    EnumChildWindows(window, CollectTabStop, reinterpret_cast<LPARAM>(&stops));
    for (const int stop : stops)
        EXPECT_NE(std::ranges::find(table, stop, &std::pair<int, std::string>::first), table.end())
            << "the tab stop " << stop << " is not in the table";
}

class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        // COM has to be ready on this thread before Read asks for accessible objects; TearDown
        // makes the matching CoUninitialize call, after the test's own locals are gone.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        CopyProgram(BuiltProgram("windows_emulator_stand_in.exe"), qemu.Path() + "\\qemu-system-x86_64.exe");
        // 64-bit on, the stand-in's folder.
        work.Write("config.ini", "1\r\n1\r\n1\r\n" + qemu.Path() + "\r\n\r\n0\r\nEOF\r\n");
        work.Write("machine0.ini", "111111\r\n");
        work.Write("HDD.ini", "disk.qcow2\r\n");
        work.Write("CDROM.ini", "\r\n");
    }
    void TearDown() override { CoUninitialize(); }

    TestFolder work;
    TestFolder qemu;
};

} // namespace

// Some names here hold only for the starting state: "32/64 bit CPU" follows from the 64-bit
// setting in config.ini, and "Resize by (MB)" from the unit at start. The next test changes both.
TEST_F(ScreenReader, EveryControlOfTheMainWindowIsNamedAfterItsLabelOrWhatItDoes)
{
    WindowDriver fendrel(BuiltProgram("program\\fendrel.exe"), work.Path());
    ExpectNamed(fendrel.MainWindow(), {
                                          {ids::EdtBase, "QEMU Base Folder"},
                                          {ids::BtnBrowseBase, "Choose QEMU Base Folder"},
                                          {ids::SpeedButton1, "About"},
                                          {ids::CboVcard, "Video"},
                                          {ids::CboVmem, "Video Memory"},
                                          {ids::CboSound, "Sound Card"},
                                          {ids::CboSysmem, "System Memory (MB)"},
                                          {ids::CboCPU, "32/64 bit CPU"},
                                          {ids::Chk3264, "system-x86_64"},
                                          {ids::ChkFullScreen, "Full Screen"},
                                          {ids::chkUSB, "USB Mouse"},
                                          {ids::ChkAccel, "Accelerate"},
                                          {ids::EdtImage, "Disk Image"},
                                          {ids::BtnConvert1, "Create"},
                                          {ids::OptBoot0, "Boot from Disk Image"},
                                          {ids::SpeedButton4, "Attach Drive"},
                                          {ids::SpeedButton5, "Disconnect Drive"},
                                          {ids::EdtCdrom, "CD Rom Image"},
                                          {ids::OptBoot1, "Boot from CD"},
                                          {ids::SpeedButton6, "Load CD/DVD"},
                                          {ids::SpeedButton7, "Remove CD/DVD"},
                                          {ids::TxtCustom, "Append QEMU Options"},
                                          {ids::Button5, "Clear Options"},
                                          {ids::SpeedButton3, "Save Config"},
                                          {ids::SpeedButton2, "Launch"},
                                          {ids::PrgConvert, "Conversion progress"},
                                          {ids::EdtImgInput, "Input Image"},
                                          {ids::BtnBrowseBase1, "Choose Input Image"},
                                          {ids::EdtImgOutput, "Output Image"},
                                          {ids::BtnBrowseBase2, "Choose Output Image"},
                                          {ids::SpeedButton8, "Convert"},
                                          {ids::EdtImageToResize, "Resize Image"},
                                          {ids::BtnBrowseResize, "Choose Image to Resize"},
                                          {ids::SpinSize, "Resize by (MB)"},
                                          {ids::BtnSize, "Unit: MB, press for GB"},
                                          {ids::BtnResize, "Resize"},
                                          {ids::SpeedButton9, "Load Image"},
                                          {ids::ChkDebug, "Debug"},
                                          {ids::Defaults, "Defaults"},
                                          {ids::Button1, "Exit"},
                                      });
}

TEST_F(ScreenReader, NamesFollowTheCpuLabelAndTheUnitAndSaveConfigTellsOfUnsavedChanges)
{
    WindowDriver fendrel(BuiltProgram("program\\fendrel.exe"), work.Path());
    const std::string unsaved = "The machine has unsaved changes";
    HWND saveConfig = fendrel.Control(ids::SpeedButton3);
    // Nothing has been changed yet, so the description must start out empty; otherwise the later
    // check for the unsaved text would prove little.
    EXPECT_EQ(Read(saveConfig, Text::Description), "");

    fendrel.Click(ids::Chk3264); // off
    EXPECT_EQ(AwaitRead(fendrel.Control(ids::CboCPU), Text::Name, "32 bit CPU"), "32 bit CPU");
    // Read once, without waiting: the awaited label above shows that the click has been handled,
    // and the same click is expected to have marked the machine as changed.
    EXPECT_EQ(Read(saveConfig, Text::Description), unsaved);
    fendrel.Click(ids::BtnSize);
    EXPECT_EQ(AwaitRead(fendrel.Control(ids::BtnSize), Text::Name, "Unit: GB, press for MB"), "Unit: GB, press for MB");
    // The awaited button text above likewise shows that the unit has switched before the size
    // field's name is read.
    EXPECT_EQ(NameOf(fendrel.Control(ids::SpinSize)), "Resize by (GB)");

    fendrel.Click(ids::SpeedButton3);
    // Saving must take the description away again, and since the click is handled in the window's
    // own time, the empty text has to be awaited.
    EXPECT_EQ(AwaitRead(saveConfig, Text::Description, ""), "");
    fendrel.ClickCloseBox(fendrel.MainWindow());
    EXPECT_EQ(fendrel.WaitForEnd(), 0u);
}

TEST_F(ScreenReader, CreateDiskAboutAndTheDebugWindowNameTheirControls)
{
    WindowDriver fendrel(BuiltProgram("program\\fendrel.exe"), work.Path());
    namespace disk = windows::FrmCreateDSK;
    fendrel.Click(ids::BtnConvert1);
    HWND createDisk = fendrel.WaitForWindow(windows::CreateDiskClass);
    ASSERT_NE(createDisk, nullptr);
    ExpectNamed(createDisk, {
                                {disk::EdtDSK, "Name/Location"},
                                {disk::Button3, "Choose Name/Location"},
                                {disk::TrackBar1, "Size (MB)"},
                                {disk::CboType, "Change Type"},
                                {disk::ChkUse, "Load the new disk as Disk Image"},
                                {disk::CmdCreate, "Create"},
                                {disk::Button1, "Cancel"},
                            });
    fendrel.ClickIn(createDisk, disk::Button1);
    // IsWindowVisible is false for a hidden window and for a destroyed one, so this holds
    // whichever way the dialog closes. Waiting here keeps the next click from reaching the main
    // window while the dialog is still up.
    ASSERT_TRUE(fendrel::testing::WaitUntil([&] { return !IsWindowVisible(createDisk); }));

    fendrel.Click(ids::SpeedButton1);
    HWND about = fendrel.WaitForWindow(windows::AboutWindowClass);
    ASSERT_NE(about, nullptr);
    // With a single entry the table also demands that OK is the one tab stop in this window.
    ExpectNamed(about, {{windows::FrmAbout::SpeedButton1, "OK"}});
    fendrel.ClickIn(about, windows::FrmAbout::SpeedButton1);
    ASSERT_TRUE(fendrel::testing::WaitUntil([&] { return !IsWindowVisible(about); }));

    namespace log = windows::Dbg;
    // Debug is ticked before the launch, because the launch is what brings up the debug window
    // awaited below.
    fendrel.Click(ids::ChkDebug);
    fendrel.Click(ids::SpeedButton2); // the launch's command line shows the debug window
    HWND debug = fendrel.WaitForWindow(windows::DebugWindowClass);
    ASSERT_NE(debug, nullptr);
    ExpectNamed(debug, {
                           {log::Memo1, "Command log"},
                           {log::Button2, "Clear log"},
                           {log::Button1, "Close"},
                           {log::ChkStop, "Stop-Assert"},
                       });
    // The debug window is still open here, so this also checks that closing the main window ends
    // the program with exit code 0 regardless.
    fendrel.ClickCloseBox(fendrel.MainWindow());
    EXPECT_EQ(fendrel.WaitForEnd(), 0u);
}
