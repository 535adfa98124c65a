#include "CreateDiskDialog.h"

#include "ControlIds.h"
#include "ImageFormats.h"
#include "ModalLoop.h"

#include <commctrl.h>

#include <string>

namespace fendrel::win32 {

namespace ids = controls::FrmCreateDSK;

namespace {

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
    c.Add({.id = ids::Label4, .style = SS_NOPREFIX, .place = {16, 8, 119, 19}, .text = "Name/Location:",
           .font = {Face::BoldSerif, 16}});
    c.Add({.id = ids::EdtDSK, .className = "EDIT", .style = ES_READONLY | ES_AUTOHSCROLL,
           .exStyle = WS_EX_CLIENTEDGE, .place = {141, 8, 275, 23}});
    c.Add({.id = ids::Button3, .className = "BUTTON", .style = BS_PUSHBUTTON, .place = {432, 8, 44, 23},
           .text = "..."});
    c.Add({.id = ids::Label1, .style = SS_NOPREFIX, .place = {24, 40, 29, 16}, .text = "Size",
           .font = {Face::BoldSerif, 15}});
    c.Add({.id = ids::TrackBar1, .className = TRACKBAR_CLASSA, .style = TBS_HORZ | TBS_BOTTOM,
           .place = {56, 37, 185, 35}});
    c.Add({.id = ids::lblSize, .style = SS_NOPREFIX, .place = {248, 40, 56, 24}, .text = "250",
           .font = {Face::BoldMono, 15}});
    c.Add({.id = ids::Label3, .style = SS_NOPREFIX, .place = {304, 41, 20, 15}, .text = "MB",
           .font = {Face::BoldMono, 15}});
    c.Add({.id = ids::Label2, .style = SS_NOPREFIX, .place = {24, 80, 88, 16}, .text = "Change Type",
           .font = {Face::BoldSerif, 15}});
    c.Add({.id = ids::CboType, .className = "COMBOBOX", .style = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL,
           .place = {120, 76, 92, 23}});
    c.Add({.id = ids::ChkUse, .className = "BUTTON", .style = BS_AUTOCHECKBOX, .place = {256, 80, 46, 19},
           .text = "Load"});
    c.Add({.id = ids::CmdCreate, .className = "BUTTON", .style = BS_PUSHBUTTON, .place = {312, 80, 81, 24},
           .text = "Create"});
    c.Add({.id = ids::Button1, .className = "BUTTON", .style = BS_PUSHBUTTON, .place = {408, 80, 81, 24},
           .text = "Cancel"});
    c.SetTabOrder({ids::Button1, ids::CmdCreate, ids::CboType, ids::Button3, ids::EdtDSK, ids::TrackBar1, ids::ChkUse});

    HWND slider = Control(ids::TrackBar1);
    SendMessageA(slider, TBM_SETRANGEMIN, FALSE, SmallestSize);
    SendMessageA(slider, TBM_SETRANGEMAX, FALSE, LargestSize);
    SendMessageA(slider, TBM_SETLINESIZE, 0, SizeStep);
    SendMessageA(slider, TBM_SETPAGESIZE, 0, SizeStep);
    SendMessageA(slider, TBM_SETPOS, TRUE, SmallestSize);
    HWND types = Control(ids::CboType);
    for (const std::string_view type : ImageTypes)
        SendMessageA(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(type).c_str()));
    SendMessageA(types, CB_SETCURSEL, 0, 0);
    EnableWindow(Control(ids::CmdCreate), FALSE);
    FitToDpi();
}

void CreateDiskDialog::ShowModal(HWND owner)
{
    SetWindowTextA(Control(ids::EdtDSK), "");
    CentreOnDesktop();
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
        if (reinterpret_cast<HWND>(lParam) == Control(ids::TrackBar1))
            ShowSize();
        return 0;
    case WM_CLOSE: Close(); return 0;
    }
    return Window::OnMessage(message, wParam, lParam);
}

} // namespace fendrel::win32
