/*
 * Drives the disk creation dialog through its real Qt controls while file dialogs, questions and
 * programs are scripted, then checks the qemu-img command line, the log, the messages and the
 * state the dialog keeps. CreateDiskTest owns the dialog and the scripted objects it is built
 * from; PosixCreateDiskTest and CreateCommandTest derive from it to choose other host conventions.
 * A typical test opens the dialog, browses for a name, perhaps changes type or size, and clicks
 * Create. Answers and program scripts have to be queued before the click that uses them up. One
 * dialog object serves several openings within a test, so what survives a reopening is tested too.
 */
#include "qt/disktools/CreateDiskDialog.h"
#include "qt/common/JobTimer.h"
#include "qt/common/Look.h"
#include "qt/infowindows/DebugWindow.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedPrograms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace fendrel {
namespace {

using platform::ProcessEnd;
using test::ScriptedDialogs;

// Pairs of a name and a pattern, all separated by bars. The tests compare it as a whole with the
// filter the dialog passed on, so order and spelling count.
const char* const ImageFilter =
    "qcow|*.qcow|qcow2|*.qcow2|qed|*.qed|vdi|*.vdi|vmdk|*.vmdk|vhd|*.vhd|vhdx|*.vhdx|luks|*.luks";

class CreateDiskTest : public test::GuiTest {
protected:
    // The host conventions decide the path separator, so a test can work with Windows paths on any
    // machine. Windows is the default here, and derived fixtures pass another value.
    explicit CreateDiskTest(HostConventions host = HostConventions::Windows())
        : dialog(dialogs, debugWindow, programs.Jobs(), std::move(host))
    {
    }

    // Finds a control by its Qt object name and type. A wrong name or type throws, so the test
    // fails with the name in the message instead of using a null pointer.
    template <typename Control>
    Control& Get(const char* name)
    {
        auto* control = dialog.findChild<Control*>(name);
        if (!control)
            throw std::logic_error(std::string("no control ") + name);
        return *control;
    }
    QLineEdit& EdtDSK() { return Get<QLineEdit>("EdtDSK"); }
    QComboBox& CboType() { return Get<QComboBox>("CboType"); }
    QCheckBox& ChkUse() { return Get<QCheckBox>("ChkUse"); }
    QPushButton& CmdCreate() { return Get<QPushButton>("CmdCreate"); }
    QSlider& TrackBar1() { return Get<QSlider>("TrackBar1"); }
    std::string Path() { return EdtDSK().text().toStdString(); }

    void Open() { dialog.show(); }
    void Browse(const std::string& answer)
    {
        // Queued first, because the click opens the file dialog and needs its answer at once. An
        // empty answer stands for a cancelled dialog.
        dialogs.Answer(answer);
        Get<QPushButton>("Button3").click();
    }
    // Works for listed types only: findText gives -1 for any other text, and index -1 would
    // deselect the entry. Tests that need an unlisted type such as "img" call setEditText instead.
    void PickType(const QString& type) { CboType().setCurrentIndex(CboType().findText(type)); }

    // The order of these members matters. The dialog is constructed from dialogs, debugWindow and
    // programs, so it is declared after them, which also makes it the first to be destroyed.
    ScriptedDialogs dialogs;
    DebugWindow debugWindow;
    test::ScriptedPrograms programs;
    JobTimer jobTimer{programs.Jobs()};
    CreateDiskDialog dialog;
};

TEST_F(CreateDiskTest, AScreenReaderNamesEveryControlAfterItsLabelOrWhatItDoes)
{
    using Role = QAccessible::Role;
    // The last string is the text of the visible label that belongs to the control, empty where
    // there is none. The spoken name can differ from it: the slider's label says "Size", its
    // spoken name "Size (MB)".
    const test::AccessibleControl controls[] = {
        {"EdtDSK", Role::EditableText, "Name/Location", "Name/Location:"},
        {"Button3", Role::Button, "Choose Name/Location", ""},
        {"TrackBar1", Role::Slider, "Size (MB)", "Size"},
        {"CboType", Role::ComboBox, "Change Type", "Change Type"},
        {"ChkUse", Role::CheckBox, "Load the new disk as Disk Image", ""},
        {"CmdCreate", Role::Button, "Create", ""},
        {"Button1", Role::Button, "Cancel", ""},
    };
    test::ExpectNamedAsTable(test::FocusableControls(dialog), controls);
}

TEST_F(CreateDiskTest, BuildsEveryControlInPlace)
{
    EXPECT_EQ(dialog.windowTitle(), "Create Disk");
    // Equal minimum and maximum sizes mean that the user cannot resize the window, which is what
    // lets the controls below sit at fixed places.
    EXPECT_EQ(dialog.minimumSize(), QSize(500, 109));
    EXPECT_EQ(dialog.maximumSize(), QSize(500, 109));

    const struct {
        const char* name;
        QRect place;
        QString text;
    } controls[] = {
        {"Label4", {16, 8, 119, 19}, "Name/Location:"},
        {"EdtDSK", {141, 8, 275, 23}, ""},
        {"Button3", {432, 8, 44, 23}, "..."},
        {"Label1", {24, 40, 29, 16}, "Size"},
        {"TrackBar1", {56, 37, 185, 35}, ""},
        {"lblSize", {248, 40, 56, 24}, "250"},
        {"Label3", {304, 41, 20, 15}, "MB"},
        {"Label2", {24, 80, 88, 16}, "Change Type"},
        {"CboType", {120, 76, 92, 23}, "qcow2"},
        {"ChkUse", {256, 80, 46, 19}, "Load"},
        {"CmdCreate", {312, 80, 81, 24}, "Create"},
        {"Button1", {408, 80, 81, 24}, "Cancel"},
    };
    for (const auto& c : controls) {
        const auto& control = Get<QWidget>(c.name);
        EXPECT_EQ(control.geometry(), c.place) << c.name;
        // These widget classes share no common way to read their text, so the type is tested
        // first. QAbstractButton covers push buttons and the check box alike. The slider falls
        // through to a null QString, which compares equal to the empty text in the table.
        const QString text = qobject_cast<const QLabel*>(&control)            ? Get<QLabel>(c.name).text()
                             : qobject_cast<const QAbstractButton*>(&control) ? Get<QAbstractButton>(c.name).text()
                             : qobject_cast<const QLineEdit*>(&control)       ? Get<QLineEdit>(c.name).text()
                             : qobject_cast<const QComboBox*>(&control)       ? Get<QComboBox>(c.name).currentText()
                                                                              : QString();
        EXPECT_EQ(text, c.text) << c.name;
    }

    const struct {
        const char* name;
        QFont font;
    } fonts[] = {{"Label4", look::BoldSerif(16)},
                 {"Label1", look::BoldSerif(15)},
                 {"Label2", look::BoldSerif(15)},
                 {"lblSize", look::BoldMono(15)},
                 {"Label3", look::BoldMono(15)}};
    for (const auto& f : fonts)
        EXPECT_EQ(Get<QLabel>(f.name).font(), f.font) << f.name;

    QStringList types;
    for (int i = 0; i < CboType().count(); ++i)
        types << CboType().itemText(i);
    // Compares the order as well as the entries. The first one, "qcow2", is what the box shows
    // before anything is picked.
    EXPECT_EQ(types, QStringList({"qcow2", "qcow", "qed", "vdi", "vdx", "vmdk", "vhd", "vhdx", "luks"}));
    EXPECT_TRUE(CboType().isEditable());
    EXPECT_EQ(TrackBar1().minimum(), 250);
    EXPECT_EQ(TrackBar1().maximum(), 10000);
    EXPECT_EQ(TrackBar1().value(), 250);
    EXPECT_EQ(TrackBar1().singleStep(), 8);
    EXPECT_EQ(TrackBar1().pageStep(), 8);
    EXPECT_TRUE(EdtDSK().isReadOnly());
    EXPECT_FALSE(ChkUse().isChecked());
    EXPECT_FALSE(CmdCreate().isEnabled());

    QStringList tabOrder;
    const QStringList named{"Button1", "CmdCreate", "CboType", "Button3", "EdtDSK", "TrackBar1", "ChkUse"};
    // The focus chain is a ring that also holds labels and inner widgets, so names outside the
    // list are skipped. The walk starts after Button1 and stops after six names. If one were
    // missing, the ring would come round to names already seen, and the comparison would fail
    // rather than the loop run on.
    for (QWidget* w = Get<QWidget>("Button1").nextInFocusChain(); tabOrder.size() < named.size() - 1;
         w = w->nextInFocusChain())
        if (named.contains(w->objectName()))
            tabOrder << w->objectName();
    EXPECT_EQ(QStringList("Button1") + tabOrder, named);
}

TEST_F(CreateDiskTest, BrowseTakesTheNameAsReturnedAndEnablesCreate)
{
    Open();
    // A cancel before any name was chosen must leave Create disabled.
    Browse("");
    EXPECT_EQ(Path(), "");
    EXPECT_FALSE(CmdCreate().isEnabled());

    // The type is picked before the browse on purpose: the returned name keeps its ".img", since
    // only a later type change rewrites it.
    PickType("vdi");
    Browse("D:\\vm\\disk.img");
    EXPECT_EQ(Path(), "D:\\vm\\disk.img");
    EXPECT_TRUE(CmdCreate().isEnabled());

    // A cancelled browse empties the field but does not disable Create again, so the click itself
    // has to cope with an empty name.
    Browse("");
    EXPECT_EQ(Path(), "");
    EXPECT_TRUE(CmdCreate().isEnabled());
    // Three equal calls, one for each browse: the dialog asks for a file to save, with the same
    // filter, whatever type is selected.
    EXPECT_EQ(dialogs.Calls(), (std::vector<ScriptedDialogs::Call>(3, {ScriptedDialogs::Kind::SaveFile, ImageFilter})));
}

TEST_F(CreateDiskTest, TypeChangeRewritesTheChosenNameNotTheField)
{
    Open();
    PickType("vdi");
    EXPECT_EQ(Path(), "") << "no name chosen yet";

    // The second case has a dot in its folder, which must survive: only "img" after the last dot
    // of the file name is replaced. The third has no extension, so ".vhd" is appended.
    const struct {
        std::string chosen;
        QString type;
        std::string expected;
    } cases[] = {
        {"C:\\vm\\disk.img", "qcow", "C:\\vm\\disk.qcow"},
        {"C:\\vm.old\\disk.img", "vdi", "C:\\vm.old\\disk.vdi"},
        {"C:\\vm\\disk", "vhd", "C:\\vm\\disk.vhd"},
    };
    for (const auto& c : cases) {
        Browse(c.chosen);
        // A combo box signals only a real change of index, so each case has to pick another type
        // than the one already shown. The picks run vdi, qcow, vdi, vhd.
        PickType(c.type);
        EXPECT_EQ(Path(), c.expected) << c.chosen;
    }

    Browse("C:\\vm\\disk.vdi");
    PickType("vmdk");
    EXPECT_EQ(Path(), "C:\\vm\\disk.vmdk");
    // Two changes after one browse must not pile up extensions: the result is disk.qed and not
    // disk.vmdk.qed.
    PickType("qed");
    EXPECT_EQ(Path(), "C:\\vm\\disk.qed");

    // Typing rewrites the field at every keystroke with the text typed so far, never completed.
    Browse("C:\\vm\\disk.img");
    dialog.activateWindow();
    CboType().setFocus();
    // Widgets have keyboard focus only in an active window, so the test waits for activation
    // before it sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(CboType().lineEdit()->hasFocus());
    CboType().lineEdit()->selectAll();
    QTest::keyClick(CboType().lineEdit(), Qt::Key_Backspace);
    // An empty type still counts as a change: the extension goes and its dot stays.
    EXPECT_EQ(Path(), "C:\\vm\\disk.");
    // An editable combo box completes inline by default, which would turn "v" into "vdi" here. The
    // expected ".v" and ".vh" show that no such completion reaches the name.
    QTest::keyClicks(CboType().lineEdit(), "v");
    EXPECT_EQ(Path(), "C:\\vm\\disk.v");
    QTest::keyClicks(CboType().lineEdit(), "h");
    EXPECT_EQ(Path(), "C:\\vm\\disk.vh");
}

// The same fixture with Posix conventions, for paths with forward slashes. Tests that touch real
// files through folder use it too.
class PosixCreateDiskTest : public CreateDiskTest {
protected:
    PosixCreateDiskTest() : CreateDiskTest(HostConventions::Posix()) {}
};

TEST_F(PosixCreateDiskTest, TypeChangeKeepsDotsInFolderNames)
{
    Open();
    Browse("/home/ann/my.vms/new/disk.img");
    PickType("vdi");
    EXPECT_EQ(Path(), "/home/ann/my.vms/new/disk.vdi");
    // The last dot of this path is in ".local", and the file name has none. Cutting at the last
    // dot of the whole path would give "/home/ann/.qed", so the search must stay behind the last
    // separator.
    Browse("/home/ann/.local/share/vms/disk");
    PickType("qed");
    EXPECT_EQ(Path(), "/home/ann/.local/share/vms/disk.qed");
}

// However the name came about, Create on an existing file asks first; No leaves the dialog open and
// starts nothing, Yes creates.
TEST_F(PosixCreateDiskTest, CreateOverAnExistingFileAsksFirst)
{
    // Both files exist on disk, but "disk.new", which two cases browse to, does not. Those cases
    // meet an existing file only through the type change.
    folder.Write("disk.img", "an image");
    folder.Write("disk.vdi", "an image");
    const struct {
        const char* how;
        std::function<void()> name;
        std::string path;
    } cases[] = {
        {"browsed", [&] { Browse(folder.PathOf("disk.img")); }, folder.PathOf("disk.img")},
        {"picked type",
         [&] {
             Browse(folder.PathOf("disk.new"));
             PickType("vdi");
         },
         folder.PathOf("disk.vdi")},
        {"typed type",
         [&] {
             Browse(folder.PathOf("disk.new"));
             CboType().setEditText("img");
         },
         folder.PathOf("disk.img")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // All cases share one dialog and one set of scripts, so the calls and jobs of the case
        // before are dropped to keep the counts below exact.
        dialogs.Forget();
        programs.jobs.clear();
        Open();
        c.name();
        ASSERT_EQ(Path(), c.path);

        // After No, the dialog stays open with its name, which is why the second click further
        // down needs no new browse.
        dialogs.AnswerQuestion(false);
        CmdCreate().click();
        EXPECT_EQ(dialogs.Questions(), std::vector<std::string>{c.path + " already exists. Replace it?"});
        EXPECT_TRUE(programs.jobs.empty());
        EXPECT_TRUE(dialogs.Messages().empty());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Path(), c.path);

        dialogs.AnswerQuestion(true);
        CmdCreate().click();
        ASSERT_EQ(programs.jobs.size(), 1u);
        EXPECT_NE(programs.jobs[0].CommandLine().find(c.path), std::string::npos);
        EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Done."});
        EXPECT_FALSE(dialog.isVisible());
    }
    // The scripted program writes no file, so the old content shows that the dialog itself neither
    // deletes nor empties the file before starting qemu-img.
    EXPECT_EQ(folder.Read("disk.img"), "an image");
}

// One row of the command table: the host, what the user does in the dialog, and the complete
// command line that must come out.
struct CreateCase {
    HostConventions host;
    // folder is given to SetEmulatorFolder and has to hold qemu-img; chosen is the answer to the
    // save dialog.
    std::string folder, chosen;
    QString type;    // typed into the type box after the browse; empty leaves the box at "qcow2"
    int sliderSteps; // presses of the right arrow key, 8 MB each
    std::string expected;
};

// "Windows_vhd_266M": the host, the type typed and the size asked for.
std::string NameOf(const CreateCase& c)
{
    const std::string host = c.host.separator == "\\" ? "Windows" : "Posix";
    const std::string type = c.type.isEmpty() ? "typeUnchanged" : c.type.toStdString();
    // 250 is the slider's minimum and 8 its step, so two presses give 250 + 8 * 2 = 266.
    return host + "_" + type + "_" + std::to_string(250 + 8 * c.sliderSteps) + "M";
}

// GoogleTest wants unique names made of letters, digits and underscores. Two Windows rows leave
// the type unchanged and differ only in size, 258M and 250M, so a new row must differ in at least
// one part of its name.
std::string CreateCaseName(const ::testing::TestParamInfo<CreateCase>& info) { return NameOf(info.param); }

// Keeps the listed test names short: the case's name rather than its bytes.
void PrintTo(const CreateCase& c, std::ostream* out) { *out << NameOf(c); }

class CreateCommandTest : public CreateDiskTest, public ::testing::WithParamInterface<CreateCase> {
protected:
    // GetParam can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    CreateCommandTest() : CreateDiskTest(GetParam().host) { dialog.SetEmulatorFolder(GetParam().folder); }
};

TEST_P(CreateCommandTest, CreateStartsQemuImgLogsTheCommandAndItsOutcomeAndCloses)
{
    const auto& c = GetParam();
    Open();
    Browse(c.chosen);
    // Set after the browse, since the change of type is what rewrites the chosen name's extension.
    if (!c.type.isEmpty())
        CboType().setEditText(c.type);
    // Real key presses rather than setValue, so the step of 8 MB for each key is part of the test.
    for (int i = 0; i < c.sliderSteps; ++i)
        QTest::keyClick(&TrackBar1(), Qt::Key_Right);

    CmdCreate().click();

    EXPECT_EQ(programs.CommandLines(), std::vector<std::string>{c.expected});
    // The log ends each entry with CR LF on both hosts. The command comes first, and the outcome
    // follows once the program has ended.
    EXPECT_EQ(debugWindow.Log(), c.expected + "\r\nqemu-img ended with exit status 0\r\n");
    EXPECT_TRUE(debugWindow.isVisible());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Done."});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The format is not always the extension: "vhd" is passed as "vpc", which is qemu-img's name for
// it, while the file stays ".vhd", and "luks" is passed without any -f option. Both paths are
// quoted whether or not they contain spaces. Three slider steps give 250 + 24 = 274M in the last
// row.
INSTANTIATE_TEST_SUITE_P(
    HostsAndTypes, CreateCommandTest,
    ::testing::Values(CreateCase{HostConventions::Windows(), "C:\\Program Files\\QEMU", "D:\\vm\\disk.img", "vdi", 0,
                                 R"("C:\Program Files\QEMU\qemu-img" create -f vdi "D:\vm\disk.vdi" 250M)"},
                      CreateCase{HostConventions::Windows(), "C:\\Program Files\\QEMU", "D:\\my vm\\new disk.img",
                                 "vhd", 2,
                                 R"("C:\Program Files\QEMU\qemu-img" create -f vpc "D:\my vm\new disk.vhd" 266M)"},
                      CreateCase{HostConventions::Windows(), "C:\\QEMU", "D:\\vm\\disk.qcow2", "", 1,
                                 R"("C:\QEMU\qemu-img" create -f qcow2 "D:\vm\disk.qcow2" 258M)"},
                      // The browsed name's extension decides the format, not the box left at "qcow2".
                      CreateCase{HostConventions::Windows(), "C:\\QEMU", "D:\\vm\\disk.vdi", "", 0,
                                 R"("C:\QEMU\qemu-img" create -f vdi "D:\vm\disk.vdi" 250M)"},
                      CreateCase{HostConventions::Windows(), "C:\\QEMU", "D:\\vm\\disk.img", "luks", 0,
                                 R"("C:\QEMU\qemu-img" create "D:\vm\disk.luks" 250M)"},
                      CreateCase{HostConventions::Posix(), "/usr/bin", "/home/ann/my vms/new disk", "vmdk", 0,
                                 R"("/usr/bin/qemu-img" create -f vmdk "/home/ann/my vms/new disk.vmdk" 250M)"},
                      CreateCase{HostConventions::Posix(), "/opt/qemu 7", "/tmp/d.img", "vhdx", 3,
                                 R"("/opt/qemu 7/qemu-img" create -f vhdx "/tmp/d.vhdx" 274M)"}),
    CreateCaseName);

TEST_F(CreateDiskTest, SliderSetsTheSizeUpToItsMaximum)
{
    dialog.SetEmulatorFolder("C:\\QEMU");
    Open();
    // QSlider clamps to its range, so 99999 becomes 10000. The label and the command line must
    // both show the clamped value.
    TrackBar1().setValue(99999);
    EXPECT_EQ(Get<QLabel>("lblSize").text(), "10000");
    Browse("D:\\vm\\big.qcow2");
    CmdCreate().click();
    EXPECT_EQ(programs.CommandLines(),
              std::vector<std::string>{R"("C:\QEMU\qemu-img" create -f qcow2 "D:\vm\big.qcow2" 10000M)"});
}

TEST_F(CreateDiskTest, CreateWithoutANameAsksForOneAndStaysOpen)
{
    Open();
    Browse("D:\\vm\\disk.img");
    // Hiding and opening again empties the name but leaves Create enabled. This is how a click
    // without a name can come about.
    dialog.hide();
    Open();
    ASSERT_TRUE(CmdCreate().isEnabled()) << "a browse of an earlier opening keeps Create enabled";
    EXPECT_EQ(Path(), "");

    CmdCreate().click();

    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Please select Name/Location"});
    // The name is checked before anything starts, so there is neither a job nor a log entry.
    EXPECT_TRUE(programs.jobs.empty());
    EXPECT_EQ(debugWindow.Log(), "");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CreateDiskTest, AMissingQemuImgOrAFailedStartShowsTheErrorAndKeepsTheDialogUsable)
{
    dialog.SetEmulatorFolder("C:\\Nowhere");
    Open();
    Browse("D:\\vm\\disk.qcow2");
    // The first click fails because the program is not there, the second because it is there but
    // cannot be started. The two have to be set up one after the other, as the first would hide
    // the second.
    programs.missing = {"C:\\Nowhere\\qemu-img"};
    CmdCreate().click();
    programs.missing.clear();
    programs.failStartWith = R"(Failed to execute "C:\Nowhere\qemu-img" create -f qcow2 "D:\vm\disk.qcow2" 250M : 5)";
    CmdCreate().click();

    EXPECT_EQ(dialogs.Errors(), (std::vector<std::string>{"qemu-img was not found in the QEMU base folder C:\\Nowhere",
                                                          programs.failStartWith}));
    EXPECT_TRUE(dialogs.Messages().empty()) << "no \"Done.\"";
    // A command reaches the log only after a successful start.
    EXPECT_EQ(debugWindow.Log(), "");
    EXPECT_TRUE(dialog.isVisible());

    // With both obstacles gone, the same opening works without a new browse, so the failures have
    // left the name and the controls as they were.
    programs.failStartWith.clear();
    CmdCreate().click();
    EXPECT_EQ(programs.jobs.size(), 1u);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CreateDiskTest, AFailedCreationShowsQemuImgsWordsAndKeepsTheDialogOpen)
{
    dialog.SetEmulatorFolder("C:\\QEMU");
    Open();
    ChkUse().setChecked(true);
    Browse("D:\\gone\\disk.qcow2");
    // Scripts the next program only: its output, then its end with exit status 1. The size in the
    // text is 250 MB in bytes, 250 * 1024 * 1024 = 262144000.
    programs.Next({"Formatting 'D:\\gone\\disk.qcow2', fmt=qcow2 size=262144000\r\n"
                   "qemu-img: D:\\gone\\disk.qcow2: Could not create 'D:\\gone\\disk.qcow2': No such file or "
                   "directory\r\n",
                   ProcessEnd{false, 1}});
    CmdCreate().click();

    // The full list of calls also proves that no "Done." was shown. The error box gets the
    // program's own output with CR LF turned into plain line feeds and the last line end removed.
    EXPECT_EQ(dialogs.Calls(), (std::vector<ScriptedDialogs::Call>{
                                   {ScriptedDialogs::Kind::SaveFile, ImageFilter},
                                   {ScriptedDialogs::Kind::Error,
                                    "Formatting 'D:\\gone\\disk.qcow2', fmt=qcow2 size=262144000\n"
                                    "qemu-img: D:\\gone\\disk.qcow2: Could not create 'D:\\gone\\disk.qcow2': No "
                                    "such file or directory"}}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_NE(debugWindow.Log().find("qemu-img ended with exit status 1: "), std::string::npos);
    dialog.close();
    // Load stays ticked after a failure, but there is no new image, so nothing is handed over.
    EXPECT_EQ(dialog.TakeImageToLoad(), "") << "Load copies only a created image";
    EXPECT_TRUE(ChkUse().isChecked());
}

TEST_F(CreateDiskTest, CreateWaitsForQemuImgWithABusyCursorAndCannotBeClosedMeanwhile)
{
    dialog.SetEmulatorFolder("C:\\QEMU");
    Open();
    Browse("D:\\vm\\disk.qcow2");
    // Without an end in the script, the program runs until the test calls End on its job.
    programs.Next({"", std::nullopt});
    bool sawTheWait = false;
    // Runs inside the dialog's wait: the event loop goes on while qemu-img runs.
    QTimer::singleShot(0, &dialog, [&] {
        sawTheWait = true;
        ASSERT_EQ(programs.jobs.size(), 1u);
        EXPECT_FALSE(dialog.isEnabled());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // A close request during the wait must be refused, as the program is still running.
        dialog.close();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialogs.Messages().empty());
        // Comes last because it ends the wait. An empty end means exit status 0.
        programs.jobs[0].End({});
    });
    CmdCreate().click();

    // The checks inside the timer would go unnoticed if it never ran, so its run is checked too.
    EXPECT_TRUE(sawTheWait);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Done."});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(CreateDiskTest, SliderTypeLoadAndCreateButtonCarryOverOpenings)
{
    Open();
    TrackBar1().setValue(4000);
    PickType("vmdk");
    ChkUse().setChecked(true);
    Browse("D:\\vm\\disk.img");
    dialog.close();

    Open();
    EXPECT_EQ(Path(), "");
    EXPECT_EQ(TrackBar1().value(), 4000);
    EXPECT_EQ(Get<QLabel>("lblSize").text(), "4000");
    EXPECT_EQ(CboType().currentText(), "vmdk");
    EXPECT_TRUE(ChkUse().isChecked());
    EXPECT_TRUE(CmdCreate().isEnabled());
    // A change of type rewrites the remembered name. That the field stays empty shows that this
    // name is gone as well, and not just its display.
    PickType("qed");
    EXPECT_EQ(Path(), "") << "the chosen name is forgotten at each opening";
}

TEST_F(CreateDiskTest, LoadHandsOverTheNewPathOnlyAfterACreation)
{
    Open();
    ChkUse().setChecked(true);
    Browse("D:\\vm\\disk.qcow2");
    dialog.close(); // the title-bar close box
    EXPECT_EQ(dialog.TakeImageToLoad(), "");
    EXPECT_TRUE(ChkUse().isChecked());

    Open();
    Browse("D:\\vm\\disk.qcow2");
    // Unlike the close box, Cancel also clears the Load tick, so the next opening has to set it
    // again.
    Get<QPushButton>("Button1").click();
    EXPECT_EQ(dialog.TakeImageToLoad(), "");
    EXPECT_FALSE(ChkUse().isChecked()) << "Cancel unticks Load";

    Open();
    ChkUse().setChecked(true);
    Browse("D:\\vm\\disk.qcow2");
    CmdCreate().click();
    EXPECT_EQ(dialog.TakeImageToLoad(), "D:\\vm\\disk.qcow2");
    EXPECT_FALSE(ChkUse().isChecked());
    // The path is handed out once. A second call gets the empty string, so one creation cannot
    // load its image twice.
    EXPECT_EQ(dialog.TakeImageToLoad(), "");

    // Load is still unticked from the creation before, so this one succeeds without offering its
    // path.
    Open();
    Browse("D:\\vm\\other.qcow2");
    CmdCreate().click();
    EXPECT_EQ(dialog.TakeImageToLoad(), "") << "created without Load";
}

} // namespace
} // namespace fendrel
