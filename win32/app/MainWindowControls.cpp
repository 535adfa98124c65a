/*
 * Lays out the main window in two passes over a ControlSet. The first adds the controls from
 * designs, mostly made by the small builders of ControlKinds.h and written out as literals where
 * no builder fits, and then names them for screen readers. The second, called separately, gives
 * the tab order. Control IDs tie the passes together: a control is created, named and placed in
 * the tab order under the same ID, so a new one that takes the focus needs an entry in all three
 * lists.
 */
#include "win32/app/MainWindowControls.h"

#include "flows/AccessibleNames.h"
#include "flows/ResizeAmount.h"
#include "win32/common/ControlKinds.h"
#include "win32/ids/ControlIds.h"

#include <commctrl.h>

#include <string>

namespace fendrel::win32 {

namespace ids = controls::Form1;
namespace names = AccessibleNames::Form1;
using namespace kinds;

namespace {

// Named as the window is made, as a screen reader asks once the window is active, before it is painted.
void NameControls(ControlSet& c)
{
    // The CPU list is named as its label reads, once that is known.
    c.SetNames({{ids::EdtBase, names::EdtBase},
                {ids::BtnBrowseBase, names::BtnBrowseBase},
                {ids::SpeedButton1, names::SpeedButton1},
                {ids::CboVcard, names::CboVcard},
                {ids::CboVmem, names::CboVmem},
                {ids::CboSound, names::CboSound},
                {ids::CboSysmem, names::CboSysmem},
                {ids::Chk3264, names::Chk3264},
                {ids::ChkFullScreen, names::ChkFullScreen},
                {ids::chkUSB, names::chkUSB},
                {ids::ChkAccel, names::ChkAccel},
                {ids::EdtImage, names::EdtImage},
                {ids::BtnConvert1, names::BtnConvert1},
                {ids::OptBoot0, names::OptBoot0},
                {ids::SpeedButton4, names::SpeedButton4},
                {ids::SpeedButton5, names::SpeedButton5},
                {ids::EdtCdrom, names::EdtCdrom},
                {ids::OptBoot1, names::OptBoot1},
                {ids::SpeedButton6, names::SpeedButton6},
                {ids::SpeedButton7, names::SpeedButton7},
                {ids::TxtCustom, names::TxtCustom},
                {ids::Button5, names::Button5},
                {ids::SpeedButton3, names::SpeedButton3},
                {ids::SpeedButton2, names::SpeedButton2},
                {ids::PrgConvert, names::PrgConvert},
                {ids::EdtImgInput, names::EdtImgInput},
                {ids::BtnBrowseBase1, names::BtnBrowseBase1},
                {ids::EdtImgOutput, names::EdtImgOutput},
                {ids::BtnBrowseBase2, names::BtnBrowseBase2},
                {ids::SpeedButton8, names::SpeedButton8},
                {ids::EdtImageToResize, names::EdtImageToResize},
                {ids::BtnBrowseResize, names::BtnBrowseResize},
                {ids::SpinSize, names::SpinSize(FirstResizeUnit)},
                {ids::BtnSize, names::BtnSize(FirstResizeUnit)},
                {ids::BtnResize, names::BtnResize},
                {ids::SpeedButton9, names::SpeedButton9},
                {ids::ChkDebug, names::ChkDebug},
                {ids::Defaults, names::Defaults},
                {ids::Button1, names::Button1}});
}

} // namespace

// Places read left, top, width, height in design units. The folder field at 184 is 278 wide and so
// ends at 462, two units short of its browse button at 464. Moving or widening a control therefore
// means checking its neighbours by hand, as nothing here computes one place from another. Controls
// that need more than their design, such as the hidden ones and the resize amount, are set up from
// the handle that Add returns.
void BuildMainWindowControls(ControlSet& c)
{
    // The emulator folder strip.
    c.Add(Label(ids::Label1, "QEMU Base Folder", {31, 20, 148, 19}));
    c.Add(ReadOnlyField(ids::EdtBase, {184, 16, 278, 23}));
    c.Add(BrowseButton(ids::BtnBrowseBase, {464, 16, 32, 21}));
    // A picture button has no caption, so the text it is named with also serves as its hint.
    // Taking both from AccessibleNames keeps what is seen and what is read aloud the same.
    c.Add(PictureButton(ids::SpeedButton1, {536, 4, 72, 68}, "about", names::SpeedButton1));

    // The hardware.
    c.Add(Label(ids::Label2, "Video", {15, 60, 45, 19}));
    c.Add(List(ids::CboVcard, {71, 56, 88, 23}));
    c.Add(Label(ids::Label9, "Video Memory", {14, 100, 112, 19}));
    c.Add(List(ids::CboVmem, {134, 96, 72, 23}));
    c.Add(Label(ids::Label11, "MB", {214, 100, 29, 19}));
    c.Add(Label(ids::Label14, "Sound Card", {16, 136, 87, 19}));
    c.Add(List(ids::CboSound, {136, 134, 72, 23}));
    c.Add(Label(ids::Label8, "System Memory (MB)", {296, 76, 166, 19}));
    c.Add(List(ids::CboSysmem, {496, 72, 88, 23}));
    c.Add(Label(ids::Label3, "32 Bit CPU", {360, 108, 86, 19}, {Face::BoldSerif, 14}));
    c.Add(List(ids::CboCPU, {480, 104, 104, 23}));
    c.Add(Switch(ids::Chk3264, "system-x86_64", {384, 133, 103, 21}));
    c.Add(Switch(ids::ChkFullScreen, "Full Screen", {496, 133, 81, 21}));
    c.Add(Switch(ids::chkUSB, "USB Mouse", {498, 152, 79, 21}));
    c.Add(Switch(ids::ChkAccel, "Accelerate", {384, 152, 103, 21})); // its hint asks the system: made later

    // The drives, the options and the commands.
    c.Add(Label(ids::Label7, "Disk Image:", {18, 176, 90, 19}));
    // Despite its ID, this button creates a disk image. The conversion button is SpeedButton8,
    // further down.
    c.Add(Button(ids::BtnConvert1, "Create", {117, 176, 70, 21}));
    c.Add(ReadOnlyField(ids::EdtImage, {18, 200, 248, 23}, {Face::BoldSerif, 13}));
    // This button and OptBoot1 carry the same caption, so the caption cannot tell a screen
    // reader's user which drive is meant. Each has its own entry in NameControls for that.
    c.Add(RadioButton(ids::OptBoot0, "Boot", {216, 178, 45, 19}));
    c.Add(PictureButton(ids::SpeedButton4, {268, 193, 49, 42}, "attach_drive", names::SpeedButton4));
    c.Add(PictureButton(ids::SpeedButton5, {320, 191, 55, 44}, "disconnect_drive", names::SpeedButton5));
    c.Add(Label(ids::Label10, "CD Rom Image:", {16, 229, 119, 19}));
    c.Add(ReadOnlyField(ids::EdtCdrom, {16, 253, 248, 24}, {Face::BoldSerif, 13}));
    c.Add(RadioButton(ids::OptBoot1, "Boot", {214, 232, 45, 19}));
    c.Add(PictureButton(ids::SpeedButton6, {268, 239, 53, 47}, "load_cd", names::SpeedButton6));
    c.Add(PictureButton(ids::SpeedButton7, {320, 239, 57, 49}, "remove_cd", names::SpeedButton7));
    c.Add(Label(ids::Label15, "Append QEMU Options:", {447, 176, 137, 19}, {Face::Condensed, 13}));
    // The Button builder takes no hint, so the design is kept in a variable and completed before
    // Add receives it. With a single letter as its caption, the button needs the hint to explain
    // itself.
    ControlDesign clear = Button(ids::Button5, "C", {424, 200, 20, 20}, {Face::BoldSans, 15});
    clear.hint = "Clear";
    c.Add(clear);
    // No builder makes an editable text box, so the design is written out. ES_WANTRETURN lets
    // Enter start a new line in the text, where a dialog would otherwise press its default button.
    // The text can thus hold line breaks although one line shows at a time.
    c.Add({.id = ids::TxtCustom,
           .className = "EDIT",
           // One line high: without scrolling down, the box would refuse a second line.
           .style = ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN,
           .exStyle = WS_EX_CLIENTEDGE,
           .place = {448, 198, 136, 22}});
    c.Add(PictureButton(ids::SpeedButton3, {448, 222, 68, 64}, "save_config", names::SpeedButton3));
    // Made in its place but hidden at once, so that showing it later takes no more than a
    // ShowWindow.
    ShowWindow(c.Add(kinds::Picture(ids::imgPointer, {392, 240, 40, 32}, "pointer")), SW_HIDE);
    // The one picture button here with the raised look; the others take the builder's flat
    // default.
    c.Add(PictureButton(ids::SpeedButton2, {517, 224, 67, 66}, "launch", names::SpeedButton2, DrawnAs::RaisedPicture));
    // A thin line across the window between the machine settings and the image tools. It starts
    // left of the edge at -6 and is 614 wide, so it ends at 608, level with the right side of the
    // About button (536 + 72).
    c.Add(FilledBar(ids::Shape1, {-6, 296, 614, 4}, RGB(0, 160, 0)));

    // The image tools.
    c.Add(Label(ids::Label4, "Convert an Image", {240, 304, 132, 19}));
    // Beside the heading, over no other control; shown only while conversions run.
    ShowWindow(c.Add({.id = ids::PrgConvert, .className = PROGRESS_CLASSA, .place = {384, 304, 217, 20}}), SW_HIDE);
    c.Add(Label(ids::Label5, "Input Image", {23, 337, 78, 16}, {Face::BoldSerif, 13}));
    c.Add(ReadOnlyField(ids::EdtImgInput, {112, 337, 278, 23}));
    c.Add(BrowseButton(ids::BtnBrowseBase1, {392, 337, 32, 21}));
    c.Add(Label(ids::Label6, "Output Image", {14, 369, 87, 16}, {Face::BoldSerif, 13}));
    c.Add(ReadOnlyField(ids::EdtImgOutput, {111, 369, 278, 23}));
    c.Add(BrowseButton(ids::BtnBrowseBase2, {392, 371, 32, 21}));
    c.Add(PictureButton(ids::SpeedButton8, {432, 337, 63, 63}, "convert", names::SpeedButton8));
    c.Add(Label(ids::Label12, "Resize Image", {7, 400, 100, 19}));
    c.Add(ReadOnlyField(ids::EdtImageToResize, {111, 400, 278, 23}));
    c.Add(BrowseButton(ids::BtnBrowseResize, {392, 402, 32, 21}));
    c.Add(Label(ids::Label13, "+", {104, 435, 12, 21}, {Face::BoldSerif, 19}));
    // ES_NUMBER refuses typed characters other than digits, but pasted text gets past it, so code
    // that reads the amount cannot count on finding a number.
    HWND amount = c.Add({.id = ids::SpinSize,
                         .className = "EDIT",
                         .style = ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL,
                         .exStyle = WS_EX_CLIENTEDGE,
                         .place = {117, 429, 36, 26},
                         .font = {Face::BoldSans, 15}});
    // The arrows start at 153, exactly where the amount box ends (117 + 36), so the two look like
    // one control. UDS_SETBUDDYINT writes the position into the box, and UDS_ARROWKEYS lets the Up
    // and Down keys change it from there. Without UDS_NOTHOUSANDS, 1000 would be shown with a
    // separator, which the digits-only box does not let the user type.
    HWND arrows = c.Add({.id = ids::SpinSizeArrows,
                         .className = UPDOWN_CLASSA,
                         .style = UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                         .place = {153, 429, 16, 26}});
    // The order matters. The box has to be the buddy before the position is set, or the first
    // amount would not be written into it. The range goes before the position too, as a position
    // outside the range is moved to its nearest end.
    SendMessageA(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(amount), 0);
    SendMessageA(arrows, UDM_SETRANGE32, SmallestResizeAmount, LargestResizeAmount);
    SendMessageA(arrows, UDM_SETPOS32, 0, 1);
    // Limits typing to as many digits as the largest amount has. This bounds the length and not
    // the value: with a largest amount of 500, three digits would fit and 999 could still be
    // typed.
    SendMessageA(amount, EM_LIMITTEXT, std::to_string(LargestResizeAmount).size(), 0);
    // The caption is the unit itself. NameControls builds the names of this button and of the
    // amount box from the same FirstResizeUnit, so what is shown and what is read aloud start out
    // in agreement.
    c.Add(Button(ids::BtnSize, FirstResizeUnit, {171, 429, 38, 28}));
    c.Add(Button(ids::BtnResize, "Resize", {217, 429, 56, 28}));
    c.Add(PictureButton(ids::SpeedButton9, {288, 424, 43, 53}, "load_image", names::SpeedButton9));

    // The bottom row.
    c.Add(CheckBox(ids::ChkDebug, "Debug", {12, 434, 55, 19}));
    c.Add(Button(ids::Defaults, "Defaults", {531, 416, 70, 24}));
    c.Add(Button(ids::Button1, "Exit", {531, 448, 70, 23}));
    // Comes after the last Add, so that every ID in the list of names already has its control.
    NameControls(c);
}

// Holds the same IDs as the list in NameControls, with two differences: the CPU list is in, and
// the progress bar is out because it takes no focus. Labels, the pointer picture, the green bar
// and the resize arrows are left out as well; the arrows are worked by keyboard from the amount
// box. The order is not that of creation: it starts at the video list, and the folder strip at the
// top of the window comes late.
void ArrangeMainWindowTabOrder(ControlSet& c)
{
    // The picture buttons follow the other controls, in reading order.
    c.SetTabOrder(
        {ids::CboVcard,       ids::CboVmem,          ids::CboSound,     ids::CboSysmem,     ids::CboCPU,
         ids::EdtImage,       ids::BtnConvert1,      ids::EdtCdrom,     ids::OptBoot0,      ids::OptBoot1,
         ids::Chk3264,        ids::ChkFullScreen,    ids::ChkAccel,     ids::TxtCustom,     ids::EdtImgInput,
         ids::EdtImgOutput,   ids::EdtImageToResize, ids::SpinSize,     ids::BtnSize,       ids::BtnResize,
         ids::Defaults,       ids::Button1,          ids::EdtBase,      ids::BtnBrowseBase, ids::BtnBrowseBase1,
         ids::BtnBrowseBase2, ids::BtnBrowseResize,  ids::Button5,      ids::ChkDebug,      ids::chkUSB,
         ids::SpeedButton1,   ids::SpeedButton4,     ids::SpeedButton5, ids::SpeedButton3,  ids::SpeedButton2,
         ids::SpeedButton6,   ids::SpeedButton7,     ids::SpeedButton8, ids::SpeedButton9});
}

} // namespace fendrel::win32
