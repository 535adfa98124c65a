/*
 * Checks that the window's controls and the settings model follow each other in both directions.
 * Two tests work the controls by clicks, keys and signals and read the result from Settings(); the
 * last sets the model and reads the controls. The program starts in SetUp with no settings files,
 * so the tests begin from its defaults.
 */
#include "tests/qt/app/ProgramFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace fendrel::test {
namespace {

// SetUp has already started the program when a test body begins, so a test that needs settings
// files of its own cannot use this class.
class ModelBinding : public ProgramTest {
protected:
    void SetUp() override { Start(); }

    QComboBox& List(const char* name) { return Find<QComboBox>(name); }
};

TEST_F(ModelBinding, PickingAnEntryTakesItsIndexAndTypingKeepsTheTextAsTyped)
{
    QComboBox& cpu = List("CboCPU");
    cpu.setCurrentIndex(18);
    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user, so the test sends it itself.
    emit cpu.activated(18);
    EXPECT_EQ(Settings().CpuModel(), (ListChoice{18, "Haswell"}));

    cpu.lineEdit()->clear();
    cpu.lineEdit()->setFocus();
    QTest::keyClicks(cpu.lineEdit(), "Opt");
    // Index -1 marks a text that was typed, not picked from the table.
    EXPECT_EQ(Settings().CpuModel(), (ListChoice{-1, "Opt"}));
    QTest::keyClick(cpu.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(cpu.count(), 19); // a typed text is no new entry
    EXPECT_EQ(Settings().CpuModel(), (ListChoice{-1, "Opt"}));
}

TEST_F(ModelBinding, ControlEditsDriveTheModelAndItsRules)
{
    ASSERT_FALSE(Settings().Use64Bit()); // no config.ini
    // click() toggles the box and sends the same signals as a user's click.
    Find<QCheckBox>("Chk3264").click();
    EXPECT_TRUE(Settings().Use64Bit());
    EXPECT_EQ(Find<QLabel>("Label3").text(), "32/64 bit CPU");
    Find<QCheckBox>("Chk3264").click();
    EXPECT_EQ(Find<QLabel>("Label3").text(), "32 bit CPU");

    List("CboVcard").setEditText("VGA");
    EXPECT_TRUE(Find("CboVmem").isEnabled());

    Find<QCheckBox>("ChkFullScreen").click();
    Find<QCheckBox>("chkUSB").click();
    Find<QRadioButton>("OptBoot1").click();
    EXPECT_TRUE(Settings().FullScreen());
    EXPECT_TRUE(Settings().UsbMouse());
    EXPECT_EQ(Settings().Boot(), BootDevice::CdRom);
    Find<QRadioButton>("OptBoot0").click();
    EXPECT_EQ(Settings().Boot(), BootDevice::HardDisk);

    auto& options = Find<QPlainTextEdit>("TxtCustom");
    options.setFocus();
    QTest::keyClicks(&options, "-snapshot");
    EXPECT_EQ(Settings().ExtraOptions(), "-snapshot");
    // Clearing has to empty both the text box and the stored options.
    Click("Button5");
    EXPECT_EQ(options.toPlainText(), "");
    EXPECT_EQ(Settings().ExtraOptions(), "");
}

TEST_F(ModelBinding, EveryModelChangeShowsInItsControl)
{
    Settings().Pick(Field::SystemMemory, 9);
    Settings().Type(Field::SoundCard, "hda");
    Settings().SetUse64Bit(true);
    Settings().SetUsbMouse(true);
    Settings().SetFullScreen(true);
    Settings().SetHardDiskImage("/vm/a.qcow2");
    Settings().SetCdImage("/vm/b.iso");
    Settings().SetBoot(BootDevice::CdRom);
    Settings().SetExtraOptions("-s");
    Settings().SetEmulatorFolder("/opt/q");

    EXPECT_EQ(List("CboSysmem").currentText(), "4096");
    EXPECT_EQ(List("CboSound").currentText(), "hda");
    EXPECT_TRUE(Find<QCheckBox>("Chk3264").isChecked());
    EXPECT_EQ(Find<QLabel>("Label3").text(), "32/64 bit CPU");
    EXPECT_TRUE(Find<QCheckBox>("chkUSB").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("ChkFullScreen").isChecked());
    EXPECT_EQ(Find<QLineEdit>("EdtImage").text(), "/vm/a.qcow2");
    EXPECT_EQ(Find<QLineEdit>("EdtCdrom").text(), "/vm/b.iso");
    EXPECT_TRUE(Find<QRadioButton>("OptBoot1").isChecked());
    EXPECT_EQ(Find<QPlainTextEdit>("TxtCustom").toPlainText(), "-s");
    EXPECT_EQ(Find<QLineEdit>("EdtBase").text(), "/opt/q");
    // Shown, not echoed back as edits.
    EXPECT_EQ(Settings().SoundCard(), (ListChoice{-1, "hda"}));
    // Had the list reported the shown text as an edit, this would now be index -1 with the same
    // text.
    EXPECT_EQ(Settings().SystemMemory(), (ListChoice{9, "4096"}));
}

} // namespace
} // namespace fendrel::test
