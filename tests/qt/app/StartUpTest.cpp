/*
 * Checks what the program shows and writes as it starts: without settings files, with complete
 * ones and with a damaged one, and also its icon, its fonts and two copies at once. Most tests
 * write their files first, since the program reads them on starting, then call Start() and read
 * the controls through Shown() or the model through Settings(). The last one goes through
 * RunProgram with real dialogs to see a start that fails.
 */
#include "qt/common/QtUserDialogs.h"
#include "tests/qt/app/ProgramFixture.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/WaitUntil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include <fstream>
#include <sstream>

namespace fendrel::test {
namespace {

using StartUp = ProgramTest;

// The text a control shows to the user. Pass a list, a one-line field or a label: what is neither
// of the first two is taken to be a label without a check.
std::string Shown(QWidget& control)
{
    if (auto* list = qobject_cast<QComboBox*>(&control))
        return list->currentText().toStdString();
    if (auto* field = qobject_cast<QLineEdit*>(&control))
        return field->text().toStdString();
    return qobject_cast<QLabel*>(&control)->text().toStdString();
}

TEST_F(StartUp, ShowsOnlyTheMainWindowTitledWithTheVersion)
{
    Start();
    EXPECT_TRUE(Main().isVisible());
    EXPECT_FALSE(program->debugWindow.isVisible());
    EXPECT_FALSE(program->aboutWindow.isVisible());
    EXPECT_EQ(Main().windowTitle(), "Fendrel v1.0.4");
}

// The icon waits for the window's first paint, and then comes.
TEST_F(StartUp, TheWindowGetsItsIconOnceItHasBeenPainted)
{
    QApplication::setWindowIcon(QIcon()); // as a program starts, whatever tests ran before
    Start();
    // No events have been handled since the window was shown, so the icon must not be there yet.
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    EXPECT_TRUE(testing::WaitUntil([] {
        // The paint arrives as an event, so waiting without handling events would never see the
        // icon.
        QCoreApplication::processEvents();
        return !QApplication::windowIcon().isNull();
    }));
    // A window without an icon of its own reports the application's.
    EXPECT_FALSE(Main().windowIcon().pixmap(32, 32).isNull());
}

// Each face is asked for by the one family the system has, and is drawn in it: a list of families
// would have the font system work out stand-ins for every face as the window opens.
TEST_F(StartUp, EveryTextIsAskedForAndDrawnInOneInstalledFamily)
{
    Start();
    QList<QWidget*> controls = Main().findChildren<QWidget*>();
    // findChildren goes through all levels, including the text fields inside lists, but leaves out
    // the window itself.
    controls.append(&Main());
    for (const QWidget* control : controls) {
        const QFont& face = control->font();
        // Stops the test here, as the next check relies on there being a family to take.
        ASSERT_EQ(face.families().size(), 1)
            << control->objectName().toStdString() << ": " << face.families().join(", ").toStdString();
        // QFontInfo tells which font is really used, so a family that is not installed shows up as
        // a different name.
        EXPECT_EQ(QFontInfo(face).family(), face.families().front()) << control->objectName().toStdString();
    }
}

TEST_F(StartUp, WithoutSettingsFilesAppliesAndSavesTheDefaults)
{
    Start();
    EXPECT_EQ(Main().pos(), QPoint(1, 1));
    EXPECT_EQ(Shown(Find("CboVcard")), "Bochs");
    EXPECT_EQ(Shown(Find("CboVmem")), "32");
    EXPECT_EQ(Shown(Find("CboSound")), "adlib");
    EXPECT_EQ(Shown(Find("CboSysmem")), "16");
    EXPECT_EQ(Shown(Find("CboCPU")), "athlon");
    EXPECT_EQ(Shown(Find("EdtImage")), "*.qcow2");
    EXPECT_EQ(Shown(Find("EdtCdrom")), "");
    // The default folder differs between platforms, so it is taken from the conventions of the one
    // the test runs on.
    EXPECT_EQ(Shown(Find("EdtBase")), HostConventions::Native().defaultEmulatorFolder);
    // No config.ini to say otherwise: both switches come back off.
    EXPECT_FALSE(Find<QCheckBox>("Chk3264").isChecked());
    EXPECT_FALSE(Find<QCheckBox>("chkUSB").isChecked());
    EXPECT_EQ(Shown(Find("Label3")), "32 bit CPU");
    // Bochs is not the card that lets the video memory be chosen.
    EXPECT_FALSE(Find("CboVmem").isEnabled());

    // Starting with no files already saves the default machine and disk path, but leaves
    // config.ini unwritten.
    EXPECT_TRUE(folder.Exists("machine0.ini"));
    EXPECT_EQ(folder.Read("HDD.ini"), "*.qcow2\r\n");
    EXPECT_FALSE(folder.Exists("config.ini"));
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(StartUp, RestoresPlaceFolderMachineAndPathsIntoTheControls)
{
    // Card VGA, 128 MB video, adlib, 256 MB, kvm64, 64-bit.
    WriteSettingsFiles("120\r\n230\r\n1\r\n/opt/qemu\r\n\r\n1\r\nEOF\r\n", "0315151\r\n", "/vm/disk.qcow2\r\n",
                       "/vm/install.iso\r\n");
    Start();
    // config.ini gives the top edge before the left one, so its 120 and 230 become x 230 and y
    // 120.
    EXPECT_EQ(Main().pos(), QPoint(230, 120));
    EXPECT_EQ(Shown(Find("EdtBase")), "/opt/qemu");
    EXPECT_EQ(Shown(Find("CboVcard")), "VGA");
    EXPECT_EQ(Shown(Find("CboVmem")), "128");
    EXPECT_EQ(Shown(Find("CboSound")), "adlib");
    EXPECT_EQ(Shown(Find("CboSysmem")), "256");
    EXPECT_EQ(Shown(Find("CboCPU")), "kvm64");
    EXPECT_EQ(Shown(Find("EdtImage")), "/vm/disk.qcow2");
    EXPECT_EQ(Shown(Find("EdtCdrom")), "/vm/install.iso");
    EXPECT_TRUE(Find<QCheckBox>("Chk3264").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("chkUSB").isChecked());
    EXPECT_EQ(Shown(Find("Label3")), "32/64 bit CPU");
    EXPECT_TRUE(Find("CboVmem").isEnabled());
    // Never stored: they keep their design values.
    EXPECT_TRUE(Find<QRadioButton>("OptBoot0").isChecked());
    EXPECT_FALSE(Find<QCheckBox>("ChkFullScreen").isChecked());

    // The model holds the entry's index, 15, and not -1: a restored CPU counts as picked from the
    // list, not as typed.
    EXPECT_EQ(Settings().CpuModel(), (ListChoice{15, "kvm64"}));
    EXPECT_EQ(Settings().HardDiskImage(), "/vm/disk.qcow2");
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(StartUp, DamagedValuesShowNoErrorAndLeaveTheRestRestored)
{
    // An empty config.ini costs only what that file holds. The window goes to its default place,
    // while the machine and the disk path still come from their own files.
    WriteSettingsFiles("", "0315151\r\n", "/vm/disk.qcow2\r\n", "");
    Start();
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(Main().pos(), QPoint(1, 1));
    EXPECT_EQ(Shown(Find("CboCPU")), "kvm64");
    EXPECT_EQ(Shown(Find("EdtImage")), "/vm/disk.qcow2");
}

TEST_F(StartUp, LeavesTheChangeIndicatorOffThoughTheRestoreChangedTrackedFields)
{
    WriteSettingsFiles("5\r\n5\r\n0\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n", "0315151\r\n", "/vm/disk.qcow2\r\n", "");
    Start();
    // Restoring sets the same fields a user would edit, so the indicator has to be quiet again by
    // the end of the start.
    EXPECT_FALSE(Blinking());
    EXPECT_FALSE(ArrowShown());
}

TEST_F(StartUp, TwoCopiesRunSideBySideOnTheSameFiles)
{
    WriteSettingsFiles("5\r\n6\r\n1\r\n/opt/qemu\r\n\r\n0\r\nEOF\r\n", "0315151\r\n", "/vm/disk.qcow2\r\n", "");
    Start();
    // Built while the first copy is still running on the same files, and destroyed before it at
    // the end of the test.
    Program second(dialogs, programs.Runner());
    second.Show();
    EXPECT_TRUE(Main().isVisible());
    EXPECT_TRUE(second.mainWindow.isVisible());
    EXPECT_EQ(second.mainWindow.Settings().HardDiskImage(), "/vm/disk.qcow2");
}

// Started from the desktop menu there is no terminal for the reason: a box shows it as well.
TEST_F(StartUp, ASettingsFolderThatCannotBeUsedIsExplainedInABoxAndEndsTheRun)
{
    // A regular file where a parent folder is needed, so the settings folder below it cannot be
    // made.
    std::ofstream(folder.PathOf("taken")) << "not a folder";
    const std::string blocked = folder.PathOf("taken") + "/fendrel";
    QtUserDialogs realDialogs;
    QString shown;
    // Has to be set up before RunProgram, because the box holds up that call until it is answered.
    // The text is read before OK closes the box.
    AnswerNextModal([&](QWidget& box) {
        shown = dynamic_cast<QMessageBox&>(box).text();
        dynamic_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
    });
    std::ostringstream errors;

    EXPECT_EQ(RunProgram({"--config-folder=" + blocked}, realDialogs, errors), 1);
    // Only the beginning is compared, up to the folder's path, since the reason after it is not
    // the program's own wording.
    EXPECT_TRUE(shown.startsWith("Fendrel cannot use the settings folder: " + QString::fromStdString(blocked)))
        << shown.toStdString();
    EXPECT_TRUE(errors.str().starts_with("fendrel: cannot use the settings folder: " + blocked)) << errors.str();
    // The run ended before a window was opened, and the box is gone as well.
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << "no window is shown";
}

} // namespace
} // namespace fendrel::test
