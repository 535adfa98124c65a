/*
 * Creates the main window's widgets at fixed pixel places and returns a struct of plain pointers
 * to those that other code needs. BuildMainWindowControls sets the window's font, then runs one
 * builder for each area; each fills its share of the same struct, the image tools just the nested
 * tools part. The tab order and the accessible names come last, because both read the pointers the
 * builders have stored. The form is handed down through the helpers as the parent, so it owns the
 * widgets. The only signals connected here are those of the launch shortcuts.
 */
#include "qt/app/MainWindowControls.h"

#include "flows/AccessibleNames.h"
#include "flows/ResizeAmount.h"
#include "qt/common/Buttons.h"
#include "qt/common/EditableLists.h"
#include "qt/common/Look.h"
#include "qt/common/Pictures.h"
#include "qt/common/Placing.h"
#include "qt/common/TextBorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace fendrel {

namespace {

namespace names = AccessibleNames::Form1;

// The unit button's first caption and the accessible names of the amount and the unit all come
// from this, so they agree when the window opens.
constexpr const char* FirstResizeUnit = "MB";

// Returned so that the caller can tie it to a control. The 16 is a line height: look::BoldSerif
// turns it into a font of 13 pixels (16 * 0.84 = 13.44, rounded).
QLabel* Label(QWidget& form, const char* name, const char* caption, const QRect& place)
{
    return PlaceLabel(form, name, caption, place, look::BoldSerif(16));
}

// Read-only: the user can select and copy the text, but only code changes it.
QLineEdit* Field(QWidget& form, const char* name, const QRect& place)
{
    auto* field = Place<QLineEdit>(form, name, place);
    field->setReadOnly(true);
    return field;
}

QLineEdit* ImageField(QWidget& form, const char* name, const QRect& place)
{
    auto* field = Field(form, name, place);
    field->setFont(look::BoldSerif(13));
    return field;
}

// Editable: the user picks an entry or types any text, which is kept exactly as typed.
QComboBox* List(QWidget& form, const char* name, const QRect& place)
{
    // EditAsTyped gives the list a new text field, so anything set on the list's lineEdit() has to
    // come after it.
    auto* list = Place<FittingList>(form, name, place);
    EditAsTyped(*list);
    // FittingList compares its entry count with this limit as it opens: with 21 entries it adds
    // room for a scroll bar, with 20 it does not.
    list->setMaxVisibleItems(20);
    return list;
}

QPushButton* Button(QWidget& form, const char* name, const char* caption, const QRect& place)
{
    return Place<CaptionButton>(form, name, place, caption);
}

QPushButton* BrowseButton(QWidget& form, const char* name, const QRect& place)
{
    auto* button = Button(form, name, "...", place);
    // Sets the font as well as the colour, so a font chosen for this button has to be set after
    // this call.
    look::GreenCaption(*button);
    return button;
}

// The machine switches carry their caption left of the box, in a narrow face.
QCheckBox* Switch(QWidget& form, const char* name, const char* caption, const QRect& place)
{
    auto* box = Place<QCheckBox>(form, name, place, caption);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setFont(look::CondensedCaption(12));
    return box;
}

void BuildEmulatorFolderStrip(QWidget& form, MainWindowControls& c)
{
    QLabel* label = Label(form, "Label1", "QEMU Base Folder", {31, 20, 148, 19});
    c.EdtBase = Field(form, "EdtBase", {184, 16, 278, 23});
    // No caption here holds an ampersand, so a buddy gives no shortcut key; it ties the caption to
    // the field for assistive tools.
    label->setBuddy(c.EdtBase);
    look::GreyBackground(*c.EdtBase);
    c.tools.browseEmulatorFolder = BrowseButton(form, "BtnBrowseBase", {464, 16, 32, 21});
    c.SpeedButton1 = MakePictureButton(form, "SpeedButton1", {536, 4, 72, 68}, "about", names::SpeedButton1);
}

// One local pointer serves label after label, so each setBuddy has to run before the pointer moves
// on to the next label.
void BuildHardwareArea(QWidget& form, MainWindowControls& c)
{
    QLabel* label = Label(form, "Label2", "Video", {15, 60, 45, 19});
    c.CboVcard = List(form, "CboVcard", {71, 56, 88, 23});
    label->setBuddy(c.CboVcard);
    label = Label(form, "Label9", "Video Memory", {14, 100, 112, 19});
    c.CboVmem = List(form, "CboVmem", {134, 96, 72, 23});
    label->setBuddy(c.CboVmem);
    // Only the unit shown after the video memory list, so it has no buddy; the list is tied to
    // Label9.
    Label(form, "Label11", "MB", {214, 100, 29, 19});
    label = Label(form, "Label14", "Sound Card", {16, 136, 87, 19});
    c.CboSound = List(form, "CboSound", {136, 134, 72, 23});
    label->setBuddy(c.CboSound);
    label = Label(form, "Label8", "System Memory (MB)", {296, 76, 166, 19});
    c.CboSysmem = List(form, "CboSysmem", {496, 72, 88, 23});
    label->setBuddy(c.CboSysmem);
    // Kept in the struct, unlike the other labels, so its caption can be changed later; the CPU
    // list tied to it gets no name in NameControls.
    c.Label3 = PlaceLabel(form, "Label3", "32 Bit CPU", {360, 108, 86, 19}, look::BoldSerif(14));
    c.CboCPU = List(form, "CboCPU", {480, 104, 104, 23});
    c.Label3->setBuddy(c.CboCPU);
    c.Chk3264 = Switch(form, "Chk3264", "system-x86_64", {384, 133, 103, 21});
    c.ChkFullScreen = Switch(form, "ChkFullScreen", "Full Screen", {496, 133, 81, 21});
    c.chkUSB = Switch(form, "chkUSB", "USB Mouse", {498, 152, 79, 21});
    c.ChkAccel = Switch(form, "ChkAccel", "Accelerate", {384, 152, 103, 21});
}

void BuildDrivesAndCommands(QWidget& form, MainWindowControls& c)
{
    QLabel* label = Label(form, "Label7", "Disk Image:", {18, 176, 90, 19});
    c.tools.createDisk = Button(form, "BtnConvert1", "Create", {117, 176, 70, 21});
    c.EdtImage = ImageField(form, "EdtImage", {18, 200, 248, 23});
    label->setBuddy(c.EdtImage);
    // Both Boot buttons are children of the form, so Qt treats them as one exclusive group:
    // checking one clears the other. Another radio button placed straight on the form would join
    // that group. Neither is checked here.
    c.OptBoot0 = Place<QRadioButton>(form, "OptBoot0", {216, 178, 45, 19}, "Boot");
    c.tools.attachDrive =
        MakePictureButton(form, "SpeedButton4", {268, 193, 49, 42}, "attach_drive", names::SpeedButton4);
    c.tools.disconnectDrive =
        MakePictureButton(form, "SpeedButton5", {320, 191, 55, 44}, "disconnect_drive", names::SpeedButton5);

    label = Label(form, "Label10", "CD Rom Image:", {16, 229, 119, 19});
    c.EdtCdrom = ImageField(form, "EdtCdrom", {16, 253, 248, 24});
    label->setBuddy(c.EdtCdrom);
    c.OptBoot1 = Place<QRadioButton>(form, "OptBoot1", {214, 232, 45, 19}, "Boot");
    c.tools.loadCd = MakePictureButton(form, "SpeedButton6", {268, 239, 53, 47}, "load_cd", names::SpeedButton6);
    c.tools.removeCd = MakePictureButton(form, "SpeedButton7", {320, 239, 57, 49}, "remove_cd", names::SpeedButton7);

    label = PlaceLabel(form, "Label15", "Append QEMU Options:", {447, 176, 137, 19}, look::CondensedCaption(13));
    c.Button5 = Button(form, "Button5", "C", {424, 200, 20, 20});
    c.Button5->setToolTip("Clear");
    c.Button5->setFont(look::BoldSans(15));
    c.TxtCustom = Place<QPlainTextEdit>(form, "TxtCustom", {448, 198, 136, 22});
    label->setBuddy(c.TxtCustom);
    // The field is 22 pixels high, room for a single line. Scroll bars would cover the text, and
    // wrapping would push the rest of a long line out of sight below.
    c.TxtCustom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.TxtCustom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.TxtCustom->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Without this, Tab would type a tab character and keyboard users could not leave the field
    // with it.
    c.TxtCustom->setTabChangesFocus(true);
    // Qt's default margin of 4 pixels on each side would take too much of the 22 pixels of height.
    c.TxtCustom->document()->setDocumentMargin(1);

    c.SpeedButton3 = MakePictureButton(form, "SpeedButton3", {448, 222, 68, 64}, "save_config", names::SpeedButton3);
    c.imgPointer = Place<PictureView>(form, "imgPointer", {392, 240, 40, 32}, "pointer", PictureView::Sizing::Fit);
    // An explicit hide outlasts the showing of the window, which would otherwise show this child
    // along with the rest.
    c.imgPointer->hide();
    c.SpeedButton2 =
        MakePictureButton(form, "SpeedButton2", {517, 224, 67, 66}, "launch", names::SpeedButton2, ButtonFace::Raised);
    // Both keys go through the button's own click, so they take the same path as the mouse and do
    // nothing while the button is disabled. The form owns the shortcuts.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_L)})
        QObject::connect(new QShortcut(keys, &form), &QShortcut::activated, c.SpeedButton2, &QToolButton::click);

    // A green bar across the window, between the machine settings and the image tools. It starts
    // at -6 and is 614 wide, so it reaches x = 608. A plain QFrame paints nothing itself; the bar
    // is its filled background.
    auto* shape = Place<QFrame>(form, "Shape1", {-6, 296, 614, 4});
    look::Background(*shape, QColor(0, 160, 0));
}

// Takes only the disk tools' part of the struct, so it can neither read nor set the main window's
// own controls.
void BuildImageTools(QWidget& form, DiskToolsControls& c)
{
    Label(form, "Label4", "Convert an Image", {240, 304, 132, 19});
    QLabel* label = PlaceLabel(form, "Label5", "Input Image", {23, 337, 78, 16}, look::BoldSerif(13));
    c.convertInput = Field(form, "EdtImgInput", {112, 337, 278, 23});
    label->setBuddy(c.convertInput);
    c.browseConvertInput = BrowseButton(form, "BtnBrowseBase1", {392, 337, 32, 21});
    label = PlaceLabel(form, "Label6", "Output Image", {14, 369, 87, 16}, look::BoldSerif(13));
    c.convertOutput = Field(form, "EdtImgOutput", {111, 369, 278, 23});
    label->setBuddy(c.convertOutput);
    c.browseConvertOutput = BrowseButton(form, "BtnBrowseBase2", {392, 371, 32, 21});
    c.convert = MakePictureButton(form, "SpeedButton8", {432, 337, 63, 63}, "convert", names::SpeedButton8);
    // Beside the heading, over no other control; shown only while conversions run.
    c.convertProgress = Place<QProgressBar>(form, "PrgConvert", {384, 304, 217, 20});
    c.convertProgress->setRange(0, 100);
    c.convertProgress->hide();

    label = Label(form, "Label12", "Resize Image", {7, 400, 100, 19});
    c.imageToResize = Field(form, "EdtImageToResize", {111, 400, 278, 23});
    label->setBuddy(c.imageToResize);
    c.browseImageToResize = BrowseButton(form, "BtnBrowseResize", {392, 402, 32, 21});
    label = PlaceLabel(form, "Label13", "+", {104, 435, 12, 21}, look::BoldSerif(19));
    c.resizeAmount = Place<QSpinBox>(form, "SpinSize", {117, 429, 52, 26});
    label->setBuddy(c.resizeAmount);
    // The range goes before the value, because a spin box clamps a value to the range in force
    // when it is set.
    c.resizeAmount->setRange(SmallestResizeAmount, LargestResizeAmount);
    c.resizeAmount->setValue(1);
    c.resizeAmount->setFont(look::BoldSans(15));
    c.resizeUnit = Button(form, "BtnSize", FirstResizeUnit, {171, 429, 38, 28});
    c.resize = Button(form, "BtnResize", "Resize", {217, 429, 56, 28});
    c.loadImage = MakePictureButton(form, "SpeedButton9", {288, 424, 43, 53}, "load_image", names::SpeedButton9);
}

void BuildBottomRow(QWidget& form, MainWindowControls& c)
{
    c.ChkDebug = Place<QCheckBox>(form, "ChkDebug", {12, 434, 55, 19}, "Debug");
    // The same check box under a second pointer, so the disk tools and the main window read one
    // state. ChkDebug has to be made first, or this would copy a null.
    c.tools.logCommands = c.ChkDebug;
    c.Defaults = Button(form, "Defaults", "Defaults", {531, 416, 70, 24});
    c.Button1 = Button(form, "Button1", "Exit", {531, 448, 70, 23});

    // Owned by the form and only set up here, not started; once started it fires every 750
    // milliseconds.
    c.Timer1 = new QTimer(&form);
    c.Timer1->setObjectName("Timer1");
    c.Timer1->setInterval(750);
}

void SetTabOrder(const MainWindowControls& c)
{
    const DiskToolsControls& t = c.tools;
    // Listed in the order Tab visits them, which is not the order they are made in. A new control
    // that takes the focus needs its place here, or it keeps the position its creation gave it.
    QWidget* const order[] = {c.CboVcard, c.CboVmem, c.CboSound, c.CboSysmem, c.CboCPU, c.EdtImage, t.createDisk,
                              c.EdtCdrom, c.OptBoot0, c.OptBoot1, c.Chk3264, c.ChkFullScreen, c.ChkAccel, c.TxtCustom,
                              t.convertInput, t.convertOutput, t.imageToResize, t.resizeAmount, t.resizeUnit, t.resize,
                              c.Defaults, c.Button1, c.EdtBase, t.browseEmulatorFolder, t.browseConvertInput,
                              t.browseConvertOutput, t.browseImageToResize, c.Button5, c.ChkDebug, c.chkUSB,
                              // then the picture buttons, in reading order: rows by their top edge, each left to right
                              c.SpeedButton1, t.attachDrive, t.disconnectDrive, c.SpeedButton3, c.SpeedButton2,
                              t.loadCd, t.removeCd, t.convert, t.loadImage};
    // Each call puts one control right behind the one before it, so the pairs have to run from
    // front to back: Vcard to Vmem, then Vmem to Sound. The 39 entries make 38 links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// The picture buttons are named by their hints. The lists are named by their labels, which they
// are tied to: their words are the names, and the CPU list's name follows its label.
void NameControls(const MainWindowControls& c)
{
    // The names of the resize amount and its unit button are built from the starting unit, so they
    // do not follow by themselves when the unit changes.
    const DiskToolsControls& t = c.tools;
    const std::pair<QWidget*, QString> named[] = {
        {c.EdtBase, names::EdtBase},
        {t.browseEmulatorFolder, names::BtnBrowseBase},
        {c.Chk3264, names::Chk3264},
        {c.ChkFullScreen, names::ChkFullScreen},
        {c.chkUSB, names::chkUSB},
        {c.ChkAccel, names::ChkAccel},
        {c.EdtImage, names::EdtImage},
        {t.createDisk, names::BtnConvert1},
        {c.OptBoot0, names::OptBoot0},
        {c.EdtCdrom, names::EdtCdrom},
        {c.OptBoot1, names::OptBoot1},
        {c.TxtCustom, names::TxtCustom},
        {c.Button5, names::Button5},
        {t.convertProgress, names::PrgConvert},
        {t.convertInput, names::EdtImgInput},
        {t.browseConvertInput, names::BtnBrowseBase1},
        {t.convertOutput, names::EdtImgOutput},
        {t.browseConvertOutput, names::BtnBrowseBase2},
        {t.imageToResize, names::EdtImageToResize},
        {t.browseImageToResize, names::BtnBrowseResize},
        {t.resizeAmount, Text(names::SpinSize(FirstResizeUnit))},
        {t.resizeUnit, Text(names::BtnSize(FirstResizeUnit))},
        {t.resize, names::BtnResize},
        {c.ChkDebug, names::ChkDebug},
        {c.Defaults, names::Defaults},
        {c.Button1, names::Button1},
    };
    for (const auto& [control, name] : named)
        control->setAccessibleName(name);
}

} // namespace

MainWindowControls BuildMainWindowControls(QWidget& form)
{
    // The braces set every pointer to null, so a control that no builder has made yet reads as
    // null and not as garbage.
    MainWindowControls c{};
    // Controls without a font of their own inherit this one; the helpers that set a font override
    // it.
    form.setFont(look::Standard());
    BuildEmulatorFolderStrip(form, c);
    BuildHardwareArea(form, c);
    BuildDrivesAndCommands(form, c);
    BuildImageTools(form, c.tools);
    BuildBottomRow(form, c);
    SetTabOrder(c);
    NameControls(c);
    // Copies pointers, not widgets: the struct is good only as long as the form lives.
    return c;
}

} // namespace fendrel
