// The windows' class names and their controls' IDs, named as the controls are known to users and
// to programs that drive the window from outside (the tests among them).
#pragma once

namespace fendrel::controls {

// Window classes: one per window, each window made once.
inline constexpr const char* MainWindowClass = "TForm1";
inline constexpr const char* DebugWindowClass = "TDbg";
inline constexpr const char* AboutWindowClass = "TFrmAbout";
inline constexpr const char* CreateDiskClass = "TFrmCreateDSK";

// IDs start above the dialog manager's IDOK and IDCANCEL, which Enter and Escape send. The main
// window's are grouped a line for each part of the window.
// clang-format off
namespace Form1 {
enum : int {
    Label1 = 100, EdtBase, BtnBrowseBase, SpeedButton1,
    Label2, CboVcard, Label9, CboVmem, Label11, Label14, CboSound, Label8, CboSysmem, Label3, CboCPU,
    Chk3264, ChkFullScreen, chkUSB, ChkAccel,
    Label7, BtnConvert1, EdtImage, OptBoot0, SpeedButton4, SpeedButton5,
    Label10, EdtCdrom, OptBoot1, SpeedButton6, SpeedButton7,
    Label15, Button5, TxtCustom, SpeedButton3, imgPointer, SpeedButton2, Shape1,
    Label4, PrgConvert, Label5, EdtImgInput, BtnBrowseBase1, Label6, EdtImgOutput, BtnBrowseBase2, SpeedButton8,
    Label12, EdtImageToResize, BtnBrowseResize, Label13, SpinSize, SpinSizeArrows, BtnSize, BtnResize,
    SpeedButton9,
    ChkDebug, Defaults, Button1,
};
} // namespace Form1
// clang-format on

namespace Dbg {
enum : int { Memo1 = 100, Button2, Button1, ChkStop };
} // namespace Dbg

namespace FrmAbout {
enum : int { Image1 = 100, Label2, SpeedButton1 };
} // namespace FrmAbout

namespace FrmCreateDSK {
enum : int {
    Label4 = 100,
    EdtDSK,
    Button3,
    Label1,
    TrackBar1,
    lblSize,
    Label3,
    Label2,
    CboType,
    ChkUse,
    CmdCreate,
    Button1
};
} // namespace FrmCreateDSK

// Launch from the keyboard, besides its button.
inline constexpr int LaunchShortcut = 900;

} // namespace fendrel::controls
