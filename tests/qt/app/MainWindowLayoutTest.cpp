/*
 * Starts the program and compares its main window with the design held in one table: kind,
 * rectangle, caption and tool tip by control name. The same table also serves the test that the
 * progress bar overlaps nothing and the test of which controls are enabled. Controls are looked up
 * by object name through Find, which throws on an unknown name, so a renamed control fails its
 * test instead of being passed over. Further tests cover picture sizes, window flags, starting
 * values, list contents and the Tab order, which they read from the running window.
 */
#include "tests/qt/app/ProgramFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <utility>

namespace fendrel::test {
namespace {

// The widget classes that IsKind tells apart: Button is a QPushButton and PictureButton a
// QToolButton, Field is the one-line QLineEdit and TextBox the QPlainTextEdit. A value added here
// needs its own case in IsKind, or controls of that kind fail the layout test.
enum class Kind { Label, Field, List, Button, PictureButton, CheckBox, Radio, TextBox, Spin, Picture, Shape };

// One row of the expected layout. The place is relative to the main window, which the layout test
// makes sure is the control's parent. An empty caption and a null one differ: "" demands a control
// without text, as the picture buttons are, while nullptr skips the comparison. The hint has no
// such way out, so "" there demands that the control has no tool tip.
struct Design {
    const char* name;
    Kind kind;
    QRect place;
    const char* caption; // label and button captions; nullptr where the control shows a setting
    const char* hint;
};

// The window as designed: kind, place and caption of every control.
const Design Controls[] = {
    {"Label1", Kind::Label, {31, 20, 148, 19}, "QEMU Base Folder", ""},
    {"EdtBase", Kind::Field, {184, 16, 278, 23}, nullptr, ""},
    {"BtnBrowseBase", Kind::Button, {464, 16, 32, 21}, "...", ""},
    {"SpeedButton1", Kind::PictureButton, {536, 4, 72, 68}, "", "About"},
    {"Label2", Kind::Label, {15, 60, 45, 19}, "Video", ""},
    {"CboVcard", Kind::List, {71, 56, 88, 23}, nullptr, ""},
    {"Label9", Kind::Label, {14, 100, 112, 19}, "Video Memory", ""},
    {"CboVmem", Kind::List, {134, 96, 72, 23}, nullptr, ""},
    {"Label11", Kind::Label, {214, 100, 29, 19}, "MB", ""},
    {"Label14", Kind::Label, {16, 136, 87, 19}, "Sound Card", ""},
    {"CboSound", Kind::List, {136, 134, 72, 23}, nullptr, ""},
    {"Label8", Kind::Label, {296, 76, 166, 19}, "System Memory (MB)", ""},
    {"CboSysmem", Kind::List, {496, 72, 88, 23}, nullptr, ""},
    {"Label3", Kind::Label, {360, 108, 86, 19}, nullptr, ""},
    {"CboCPU", Kind::List, {480, 104, 104, 23}, nullptr, ""},
    {"Chk3264", Kind::CheckBox, {384, 133, 103, 21}, "system-x86_64", ""},
    {"ChkFullScreen", Kind::CheckBox, {496, 133, 81, 21}, "Full Screen", ""},
    {"chkUSB", Kind::CheckBox, {498, 152, 79, 21}, "USB Mouse", ""},
    {"Label7", Kind::Label, {18, 176, 90, 19}, "Disk Image:", ""},
    {"BtnConvert1", Kind::Button, {117, 176, 70, 21}, "Create", ""},
    {"EdtImage", Kind::Field, {18, 200, 248, 23}, nullptr, ""},
    {"OptBoot0", Kind::Radio, {216, 178, 45, 19}, "Boot", ""},
    {"SpeedButton4", Kind::PictureButton, {268, 193, 49, 42}, "", "Attach Drive"},
    {"SpeedButton5", Kind::PictureButton, {320, 191, 55, 44}, "", "Disconnect Drive"},
    {"Label10", Kind::Label, {16, 229, 119, 19}, "CD Rom Image:", ""},
    {"EdtCdrom", Kind::Field, {16, 253, 248, 24}, nullptr, ""},
    {"OptBoot1", Kind::Radio, {214, 232, 45, 19}, "Boot", ""},
    {"SpeedButton6", Kind::PictureButton, {268, 239, 53, 47}, "", "Load CD/DVD"},
    {"SpeedButton7", Kind::PictureButton, {320, 239, 57, 49}, "", "Remove CD/DVD"},
    {"Label15", Kind::Label, {447, 176, 137, 19}, "Append QEMU Options:", ""},
    {"Button5", Kind::Button, {424, 200, 20, 20}, "C", "Clear"},
    {"TxtCustom", Kind::TextBox, {448, 198, 136, 22}, nullptr, ""},
    {"SpeedButton3", Kind::PictureButton, {448, 222, 68, 64}, "", "Save Config"},
    {"imgPointer", Kind::Picture, {392, 240, 40, 32}, nullptr, ""},
    {"SpeedButton2", Kind::PictureButton, {517, 224, 67, 66}, "", "Launch"},
    {"Shape1", Kind::Shape, {-6, 296, 614, 4}, nullptr, ""},
    {"Label4", Kind::Label, {240, 304, 132, 19}, "Convert an Image", ""},
    {"Label5", Kind::Label, {23, 337, 78, 16}, "Input Image", ""},
    {"EdtImgInput", Kind::Field, {112, 337, 278, 23}, nullptr, ""},
    {"BtnBrowseBase1", Kind::Button, {392, 337, 32, 21}, "...", ""},
    {"Label6", Kind::Label, {14, 369, 87, 16}, "Output Image", ""},
    {"EdtImgOutput", Kind::Field, {111, 369, 278, 23}, nullptr, ""},
    {"BtnBrowseBase2", Kind::Button, {392, 371, 32, 21}, "...", ""},
    {"SpeedButton8", Kind::PictureButton, {432, 337, 63, 63}, "", "Convert"},
    {"Label12", Kind::Label, {7, 400, 100, 19}, "Resize Image", ""},
    {"EdtImageToResize", Kind::Field, {111, 400, 278, 23}, nullptr, ""},
    {"BtnBrowseResize", Kind::Button, {392, 402, 32, 21}, "...", ""},
    {"Label13", Kind::Label, {104, 435, 12, 21}, "+", ""},
    {"SpinSize", Kind::Spin, {117, 429, 52, 26}, nullptr, ""},
    {"BtnSize", Kind::Button, {171, 429, 38, 28}, "MB", ""},
    {"BtnResize", Kind::Button, {217, 429, 56, 28}, "Resize", ""},
    {"SpeedButton9", Kind::PictureButton, {288, 424, 43, 53}, "", "Load Image"},
    {"ChkDebug", Kind::CheckBox, {12, 434, 55, 19}, "Debug", ""},
    {"Defaults", Kind::Button, {531, 416, 70, 24}, "Defaults", ""},
    {"Button1", Kind::Button, {531, 448, 70, 23}, "Exit", ""},
};

// Tells whether the control is of the widget class the design asks for. A failed qobject_cast
// gives a null pointer, which turns into false here; subclasses of the named class are accepted as
// well.
bool IsKind(const QWidget& control, Kind kind)
{
    switch (kind) {
    case Kind::Label: return qobject_cast<const QLabel*>(&control);
    case Kind::Field: return qobject_cast<const QLineEdit*>(&control);
    case Kind::List: return qobject_cast<const QComboBox*>(&control);
    case Kind::Button: return qobject_cast<const QPushButton*>(&control);
    case Kind::PictureButton: return qobject_cast<const QToolButton*>(&control);
    case Kind::CheckBox: return qobject_cast<const QCheckBox*>(&control);
    case Kind::Radio: return qobject_cast<const QRadioButton*>(&control);
    case Kind::TextBox: return qobject_cast<const QPlainTextEdit*>(&control);
    case Kind::Spin: return qobject_cast<const QSpinBox*>(&control);
    // Compared by class name through the meta-object, so the class's header is not needed here.
    // The string has to follow the class if it is renamed or moved to another namespace.
    case Kind::Picture: return control.inherits("fendrel::PictureView");
    case Kind::Shape: return qobject_cast<const QFrame*>(&control);
    }
    // Reached only by a value without a case above.
    return false;
}

// The text a control shows as its caption. QAbstractButton covers push buttons, tool buttons,
// check boxes and radio buttons in one cast. Anything that is neither label nor button yields an
// empty string, and such rows hold nullptr in the table so that the comparison is left out.
QString Caption(const QWidget& control)
{
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return {};
}

using MainWindowLayout = ProgramTest;

TEST_F(MainWindowLayout, EveryControlHasItsKindPlaceCaptionAndHint)
{
    Start();
    for (const Design& design : Controls) {
        // Adds the control's name to each failure below, as one loop body serves the whole table.
        SCOPED_TRACE(design.name);
        QWidget& control = Find(design.name);
        // geometry() is relative to the parent, so the place below means what the table says only
        // if the main window is the direct parent.
        EXPECT_EQ(control.parentWidget(), &Main());
        EXPECT_TRUE(IsKind(control, design.kind)) << control.metaObject()->className();
        EXPECT_EQ(control.geometry(), design.place);
        // Label3 is a label and still has no caption in the table, because its text follows the
        // 64-bit switch; other tests check both of its wordings.
        if (design.caption) {
            EXPECT_EQ(Caption(control), design.caption);
        }
        EXPECT_EQ(control.toolTip(), design.hint);
    }
}

// Each picture is built in at the size it is shown, so the window opens without scaling any: a
// place changed here needs its picture's size changed where the pictures are rendered.
TEST_F(MainWindowLayout, EveryPictureIsRenderedAtTheSizeItIsShown)
{
    // Control name first, then the middle part of the picture's resource name: "about" is read
    // from ":/pictures/about-100.png".
    const std::pair<const char*, const char*> pictures[] = {
        {"SpeedButton1", "about"},   {"SpeedButton4", "attach_drive"}, {"SpeedButton5", "disconnect_drive"},
        {"SpeedButton6", "load_cd"}, {"SpeedButton7", "remove_cd"},    {"SpeedButton3", "save_config"},
        {"SpeedButton2", "launch"},  {"SpeedButton8", "convert"},      {"SpeedButton9", "load_image"},
        {"imgPointer", "pointer"},
    };
    Start();
    for (const auto& [name, picture] : pictures) {
        QWidget& control = Find(name);
        // Null for imgPointer, which is no tool button. The picture is then compared with the
        // control's own size, 40 by 32 in the table, whereas a button is larger than its picture
        // and is judged by its icon size.
        const auto* button = qobject_cast<QToolButton*>(&control);
        // The reader takes the size from the PNG's header without decoding the picture. For a
        // resource that does not exist it returns an invalid size, so a misspelt or missing
        // picture fails here too.
        EXPECT_EQ(QImageReader(QString(":/pictures/%1-100.png").arg(picture)).size(),
                  button ? button->iconSize() : control.size())
            << name;
    }
}

TEST_F(MainWindowLayout, TheConversionProgressIsHiddenAndCoversNoOtherControl)
{
    Start();
    const auto& bar = Find<QProgressBar>("PrgConvert");
    // The bar is not in the Controls table because it starts hidden; its place still matters, as
    // it must cover nothing once it is shown.
    EXPECT_TRUE(bar.isHidden());
    EXPECT_TRUE(Main().rect().contains(bar.geometry()));
    // Compared with the designed places, not the live ones, which the layout test checks
    // separately. Rectangles intersect as soon as they share one pixel.
    for (const Design& design : Controls)
        EXPECT_FALSE(bar.geometry().intersects(design.place)) << design.name;
}

// An ordinary window, so the desktop lists it in its taskbar and window switcher; a tool window is
// left out of both.
TEST_F(MainWindowLayout, IsAnOrdinaryFixedWindowWithOnlyTheCloseBox)
{
    Start();
    EXPECT_EQ(Main().size(), QSize(609, 480));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(Main().minimumSize(), Main().maximumSize());
    // windowType() strips the hint flags and leaves the bare type, so a tool window or a dialog
    // would differ here.
    EXPECT_EQ(Main().windowType(), Qt::Window);
    // The native window handle exists because Start() has shown the window. A transient parent
    // would tie this window to another one on the desktop.
    EXPECT_EQ(Main().windowHandle()->transientParent(), nullptr);
    EXPECT_TRUE(Main().windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(Main().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(Main().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindowLayout, FieldsAreReadOnlyAndOnlyTheVideoMemoryFollowsTheCard)
{
    Start();
    // Read-only, so their paths come from the program and not from the keyboard. The lists below
    // are the opposite: they offer entries but also take typed text.
    for (const char* name : {"EdtBase", "EdtImage", "EdtCdrom", "EdtImgInput", "EdtImgOutput", "EdtImageToResize"})
        EXPECT_TRUE(Find<QLineEdit>(name).isReadOnly()) << name;
    for (const char* name : {"CboVcard", "CboVmem", "CboSound", "CboSysmem", "CboCPU"})
        EXPECT_TRUE(Find<QComboBox>(name).isEditable()) << name;
    EXPECT_FALSE(Find<QPlainTextEdit>("TxtCustom").isReadOnly());

    // CboVmem is left out because its state depends on the chosen card, which the lines below try
    // both ways.
    for (const Design& design : Controls)
        if (std::string_view(design.name) != "CboVmem") {
            EXPECT_TRUE(Find(design.name).isEnabled()) << design.name;
        }
    Settings().Type(Field::VideoCard, "VGA");
    EXPECT_TRUE(Find("CboVmem").isEnabled());
    // The same letters in lower case disable the list again, so the rule compares the card's name
    // with regard to case.
    Settings().Type(Field::VideoCard, "vga");
    EXPECT_FALSE(Find("CboVmem").isEnabled());
}

TEST_F(MainWindowLayout, ToolControlsStartWithTheirDesignValues)
{
    Start();
    EXPECT_TRUE(Find("imgPointer").isHidden());
    // In milliseconds. This is the timer whose activity the fixture's Blinking() reports.
    EXPECT_EQ(Find<QTimer>("Timer1").interval(), 750);
    const auto& amount = Find<QSpinBox>("SpinSize");
    // Starts at the lower bound, so the amount to resize by can never be zero or negative.
    EXPECT_EQ(amount.value(), 1);
    EXPECT_EQ(amount.minimum(), 1);
    EXPECT_EQ(amount.maximum(), 999);
    EXPECT_FALSE(Find<QCheckBox>("ChkDebug").isChecked());
    EXPECT_FALSE(Find<QCheckBox>("ChkFullScreen").isChecked());
    for (const char* name : {"EdtImgInput", "EdtImgOutput", "EdtImageToResize"})
        EXPECT_TRUE(Find<QLineEdit>(name).text().isEmpty()) << name;
}

TEST_F(MainWindowLayout, ChoiceListsHoldTheirTablesInOrder)
{
    Start();
    const std::pair<const char*, Field> lists[] = {{"CboCPU", Field::CpuModel},
                                                   {"CboSysmem", Field::SystemMemory},
                                                   {"CboVcard", Field::VideoCard},
                                                   {"CboVmem", Field::VideoMemory},
                                                   {"CboSound", Field::SoundCard}};
    // The model keeps a picked entry as its position in the field's table, so the control must
    // offer the same entries in the same order. Were two swapped, picking one would store the
    // index of the other.
    for (const auto& [name, field] : lists) {
        const auto& list = Find<QComboBox>(name);
        const auto table = ListFieldOf(field).table;
        // An assertion, not an expectation: the loop below indexes the table by the list's count
        // and would run past its end if the list were longer.
        ASSERT_EQ(list.count(), static_cast<int>(table.size())) << name;
        for (int i = 0; i < list.count(); ++i)
            EXPECT_EQ(list.itemText(i).toStdString(), table[i]) << name;
    }
}

TEST_F(MainWindowLayout, KeyboardFocusFollowsTheDesignOrder)
{
    Start();
    // The expected order, written out in full. A control added to the window that can take Tab
    // focus needs an entry here, and one in the screen reader's table, which follows the same
    // order.
    const char* order[] = {"CboVcard", "CboVmem", "CboSound", "CboSysmem", "CboCPU", "EdtImage", "BtnConvert1",
                           "EdtCdrom", "OptBoot0", "OptBoot1", "Chk3264", "ChkFullScreen", "ChkAccel", "TxtCustom",
                           "EdtImgInput", "EdtImgOutput", "EdtImageToResize", "SpinSize", "BtnSize", "BtnResize",
                           "Defaults", "Button1", "EdtBase", "BtnBrowseBase", "BtnBrowseBase1", "BtnBrowseBase2",
                           "BtnBrowseResize", "Button5", "ChkDebug", "chkUSB",
                           // the picture buttons, in reading order: rows by their top edge, left to right
                           "SpeedButton1", "SpeedButton4", "SpeedButton5", "SpeedButton3", "SpeedButton2",
                           "SpeedButton6", "SpeedButton7", "SpeedButton8", "SpeedButton9"};
    // Walk the window's focus chain once round; a list or spin box brings its own text field along.
    std::vector<std::string> chain;
    // Qt links a window's widgets into a ring, so the walk ends when it is back at its first
    // widget. Starting at order[0] lines the result up with the list above.
    QWidget* widget = &Find(order[0]);
    do {
        // A widget without a name, such as the text field inside an editable list, stands for its
        // parent. The result can be null, for a nameless widget without a parent, hence the check
        // below.
        QWidget* named = widget->objectName().isEmpty() ? widget->parentWidget() : widget;
        // Only direct children of the main window that Tab can reach are counted. Comparing with
        // the last name merges neighbours: CboVcard followed by its own text field gives one
        // entry, not two.
        if (named && named->parentWidget() == &Main() && named->focusPolicy() & Qt::TabFocus &&
            (chain.empty() || chain.back() != named->objectName().toStdString()))
            chain.push_back(named->objectName().toStdString());
        widget = widget->nextInFocusChain();
    } while (widget != &Find(order[0]));
    // Comparing whole lists catches a missing, an extra and a misplaced control alike.
    EXPECT_EQ(chain, std::vector<std::string>(std::begin(order), std::end(order)));
}

} // namespace
} // namespace fendrel::test
