/*
 * Builds the fixed-size dialog that asks for a disk image's name, size and type, and runs it
 * modally on demand. The constructor makes the window and its controls once, at design positions,
 * and scales them at the end. ShowModal clears the name and hands the open_ flag to the modal
 * loop; the Cancel button, Escape and the close box end at Close, which clears that flag. Slider
 * moves arrive as WM_HSCROLL and rewrite the size label.
 */
#include "CreateDiskDialog.h"

#include "ControlIds.h"
#include "ControlKinds.h"
#include "ImageFormats.h"
#include "ModalLoop.h"

#include <commctrl.h>

#include <string>

namespace fendrel::win32 {

namespace ids = controls::FrmCreateDSK;
using namespace kinds;

namespace {

// The slider's range and step, in the MB that the label beside the size names.
constexpr int SmallestSize = 250;
constexpr int LargestSize = 10000;
constexpr int SizeStep = 8;

} // namespace

CreateDiskDialog::CreateDiskDialog(Pictures& pictures, HWND owner) : Window(pictures)
{
    Create({controls::CreateDiskClass, "Create Disk", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
            WS_EX_DLGMODALFRAME, {500, 109}, COLOR_BTNFACE},
           owner);
    ControlSet& c = Controls();
    c.Add(Label(ids::Label4, "Name/Location:", {16, 8, 119, 19}));
    c.Add(ReadOnlyField(ids::EdtDSK, {141, 8, 275, 23}));
    c.Add(Button(ids::Button3, "...", {432, 8, 44, 23}));
    c.Add(Label(ids::Label1, "Size", {24, 40, 29, 16}, {Face::BoldSerif, 15}));
    c.Add({.id = ids::TrackBar1, .className = TRACKBAR_CLASSA, .style = TBS_HORZ | TBS_BOTTOM,
           .place = {56, 37, 185, 35}});
    // The size keeps its place whatever its width: it does not grow to its text.
    c.Add({.id = ids::lblSize, .style = SS_NOPREFIX, .place = {248, 40, 56, 24}, .text = "250",
           .font = {Face::BoldMono, 15}});
    c.Add(Label(ids::Label3, "MB", {304, 41, 20, 15}, {Face::BoldMono, 15}));
    c.Add(Label(ids::Label2, "Change Type", {24, 80, 88, 16}, {Face::BoldSerif, 15}));
    c.Add(List(ids::CboType, {120, 76, 92, 23}));
    c.Add(CheckBox(ids::ChkUse, "Load", {256, 80, 46, 19}));
    c.Add(Button(ids::CmdCreate, "Create", {312, 80, 81, 24}));
    c.Add(Button(ids::Button1, "Cancel", {408, 80, 81, 24}));
    c.SetTabOrder({ids::Button1, ids::CmdCreate, ids::CboType, ids::Button3, ids::EdtDSK, ids::TrackBar1, ids::ChkUse});

    HWND slider = Control(ids::TrackBar1);
    SendMessageA(slider, TBM_SETRANGEMIN, FALSE, SmallestSize);
    SendMessageA(slider, TBM_SETRANGEMAX, FALSE, LargestSize);
    // Arrow keys and clicks beside the thumb both move by SizeStep, so from 250 the next stops are
    // 258 and 266.
    SendMessageA(slider, TBM_SETLINESIZE, 0, SizeStep);
    SendMessageA(slider, TBM_SETPAGESIZE, 0, SizeStep);
    // Setting the position by message sends no WM_HSCROLL, so ShowSize does not run here; the
    // label's starting text "250" has to agree with SmallestSize.
    SendMessageA(slider, TBM_SETPOS, TRUE, SmallestSize);
    HWND types = Control(ids::CboType);
    // The message needs terminated text, which a string_view does not promise; the temporary
    // string lives until SendMessageA returns.
    for (const std::string_view type : ImageTypes)
        SendMessageA(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(type).c_str()));
    SendMessageA(types, CB_SETCURSEL, 0, 0);
    EnableWindow(Control(ids::CmdCreate), FALSE);
    // Comes after the controls are added, because it scales them together with the frame.
    FitToDpi();
}

void CreateDiskDialog::ShowModal(HWND owner)
{
    SetWindowTextA(Control(ids::EdtDSK), "");
    CentreOnDesktop();
    // Set before the loop starts, since Close signals the end by setting it to false.
    open_ = true;
    RunModal(Handle(), owner, Control(ids::Button1), open_);
}

void CreateDiskDialog::ShowSize()
{
    const auto position = SendMessageA(Control(ids::TrackBar1), TBM_GETPOS, 0, 0);
    SetWindowTextA(Control(ids::lblSize), std::to_string(position).c_str());
}

void CreateDiskDialog::Close() { open_ = false; }

void CreateDiskDialog::OnCommand(int id, int code)
{
    // Escape closes as the close box does; Cancel unticks "Load" as well.
    if (id == IDCANCEL) {
        Close();
    } else if (id == ids::Button1 && code == BN_CLICKED) {
        SendMessageA(Control(ids::ChkUse), BM_SETCHECK, BST_UNCHECKED, 0);
        Close();
    }
}

LRESULT CreateDiskDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HSCROLL:
        // For a trackbar's notice lParam is its window handle; scrolling from elsewhere leaves the
        // label alone.
        if (reinterpret_cast<HWND>(lParam) == Control(ids::TrackBar1))
            ShowSize();
        return 0;
    // Not passed on: the default handling would destroy the window, and the dialog has to survive
    // for the next ShowModal.
    case WM_CLOSE: Close(); return 0;
    }
    return Window::OnMessage(message, wParam, lParam);
}

} // namespace fendrel::win32
