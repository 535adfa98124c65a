/*
 * Checks what assistive technology is told about the main window. The fixture writes settings
 * files and starts the program; one test compares the focusable controls with a table of roles,
 * names and labels, and the other clicks controls and reads their names again. The names replace
 * captions that say little when read aloud: the "..." buttons are named by what they choose.
 */
#include "tests/qt/app/ProgramFixture.h"
#include "tests/support/AccessibleControls.h"

namespace fendrel::test {
namespace {

using Role = QAccessible::Role;

// Starts with the 64-bit switch on, so the CPU list is expected under the name "32/64 bit CPU" in
// the table below.
class ScreenReaderTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // 64-bit on: the CPU list offers the 32- and 64-bit CPUs.
        WriteSettingsFiles("5\r\n5\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n", "0315151\r\n", "/vm/disk.qcow2\r\n", "");
        // Comes after the files are written, because the program reads them as it starts.
        Start();
    }

    // Looks the control up and reads it afresh on each call, so a call after a click gives the
    // name as it is then.
    AccessibleControl Read(const char* name) { return ReadAccessible(Find(name)); }
};

// The main window as a screen reader reads it, in Tab's order: each control's role and name, and
// the label it is labelled by.
const AccessibleControl MainWindowControls[] = {
    {"CboVcard", Role::ComboBox, "Video", "Video"},
    {"CboVmem", Role::ComboBox, "Video Memory", "Video Memory"},
    {"CboSound", Role::ComboBox, "Sound Card", "Sound Card"},
    {"CboSysmem", Role::ComboBox, "System Memory (MB)", "System Memory (MB)"},
    {"CboCPU", Role::ComboBox, "32/64 bit CPU", "32/64 bit CPU"},
    {"EdtImage", Role::EditableText, "Disk Image", "Disk Image:"},
    {"BtnConvert1", Role::Button, "Create", ""},
    {"EdtCdrom", Role::EditableText, "CD Rom Image", "CD Rom Image:"},
    {"OptBoot0", Role::RadioButton, "Boot from Disk Image", ""},
    {"OptBoot1", Role::RadioButton, "Boot from CD", ""},
    {"Chk3264", Role::CheckBox, "system-x86_64", ""},
    {"ChkFullScreen", Role::CheckBox, "Full Screen", ""},
    {"ChkAccel", Role::CheckBox, "Accelerate", ""},
    {"TxtCustom", Role::EditableText, "Append QEMU Options", "Append QEMU Options:"},
    {"EdtImgInput", Role::EditableText, "Input Image", "Input Image"},
    {"EdtImgOutput", Role::EditableText, "Output Image", "Output Image"},
    {"EdtImageToResize", Role::EditableText, "Resize Image", "Resize Image"},
    {"SpinSize", Role::SpinBox, "Resize by (MB)", "+"},
    {"BtnSize", Role::Button, "Unit: MB, press for GB", ""},
    {"BtnResize", Role::Button, "Resize", ""},
    {"Defaults", Role::Button, "Defaults", ""},
    {"Button1", Role::Button, "Exit", ""},
    {"EdtBase", Role::EditableText, "QEMU Base Folder", "QEMU Base Folder"},
    {"BtnBrowseBase", Role::Button, "Choose QEMU Base Folder", ""},
    {"BtnBrowseBase1", Role::Button, "Choose Input Image", ""},
    {"BtnBrowseBase2", Role::Button, "Choose Output Image", ""},
    {"BtnBrowseResize", Role::Button, "Choose Image to Resize", ""},
    {"Button5", Role::Button, "Clear Options", ""},
    {"ChkDebug", Role::CheckBox, "Debug", ""},
    {"chkUSB", Role::CheckBox, "USB Mouse", ""},
    {"SpeedButton1", Role::Button, "About", ""},
    {"SpeedButton4", Role::Button, "Attach Drive", ""},
    {"SpeedButton5", Role::Button, "Disconnect Drive", ""},
    {"SpeedButton3", Role::Button, "Save Config", ""},
    {"SpeedButton2", Role::Button, "Launch", ""},
    {"SpeedButton6", Role::Button, "Load CD/DVD", ""},
    {"SpeedButton7", Role::Button, "Remove CD/DVD", ""},
    {"SpeedButton8", Role::Button, "Convert", ""},
    {"SpeedButton9", Role::Button, "Load Image", ""},
};

TEST_F(ScreenReaderTest, EveryFocusableControlIsNamedInWordsAfterItsLabelOrWhatItDoes)
{
    // The table is in Tab's order, the same order the layout test expects of the focus chain, so a
    // change to one belongs in the other.
    ExpectNamedAsTable(FocusableControls(Main()), MainWindowControls);

    // The progress bar is not among the table's controls, so its role and name are read
    // separately.
    const AccessibleControl progress = Read("PrgConvert");
    EXPECT_EQ(progress.role, Role::ProgressBar);
    EXPECT_EQ(progress.name, "Conversion progress");
}

TEST_F(ScreenReaderTest, TheCpuListAndTheResizeAmountAreNamedAnewWhenTheirLabelOrUnitChanges)
{
    Click("Chk3264"); // off
    EXPECT_EQ(Read("CboCPU").name, "32 bit CPU");

    // One press changes two names: the button tells the unit in use and the one a press would
    // bring, and the amount beside it repeats the unit.
    Click("BtnSize");
    EXPECT_EQ(Read("BtnSize").name, "Unit: GB, press for MB");
    EXPECT_EQ(Read("SpinSize").name, "Resize by (GB)");
    // A second press must bring both names back, so neither may stay at GB.
    Click("BtnSize");
    EXPECT_EQ(Read("BtnSize").name, "Unit: MB, press for GB");
    EXPECT_EQ(Read("SpinSize").name, "Resize by (MB)");
}

} // namespace
} // namespace fendrel::test
