#pragma once

#include "machine/MachineSettings.h"

#include <string>
#include <string_view>

// What a screen reader calls each control of the windows, the same in both skins: a field by its
// label's words without the colon, a button by what it does, and no two controls of a window
// alike. Named as the controls are published; a picture button's name is its hint as well.
namespace fendrel::AccessibleNames {

namespace Form1 {
inline constexpr const char* EdtBase = "QEMU Base Folder";
inline constexpr const char* BtnBrowseBase = "Choose QEMU Base Folder";
inline constexpr const char* SpeedButton1 = "About";

inline constexpr const char* CboVcard = "Video";
inline constexpr const char* CboVmem = "Video Memory";
inline constexpr const char* CboSound = "Sound Card";
inline constexpr const char* CboSysmem = "System Memory (MB)";
// CboCPU follows its label, which says which emulator's CPUs it offers.
inline std::string CboCPU(const MachineSettings& settings) { return CpuLabelText(settings); }
inline constexpr const char* Chk3264 = "system-x86_64";
inline constexpr const char* ChkFullScreen = "Full Screen";
inline constexpr const char* chkUSB = "USB Mouse";
inline constexpr const char* ChkAccel = "Accelerate";

inline constexpr const char* EdtImage = "Disk Image";
inline constexpr const char* BtnConvert1 = "Create";
inline constexpr const char* OptBoot0 = "Boot from Disk Image";
inline constexpr const char* SpeedButton4 = "Attach Drive";
inline constexpr const char* SpeedButton5 = "Disconnect Drive";
inline constexpr const char* EdtCdrom = "CD Rom Image";
inline constexpr const char* OptBoot1 = "Boot from CD";
inline constexpr const char* SpeedButton6 = "Load CD/DVD";
inline constexpr const char* SpeedButton7 = "Remove CD/DVD";
inline constexpr const char* TxtCustom = "Append QEMU Options";
inline constexpr const char* Button5 = "Clear Options";
inline constexpr const char* SpeedButton3 = "Save Config";
inline constexpr const char* SpeedButton2 = "Launch";

inline constexpr const char* PrgConvert = "Conversion progress";
inline constexpr const char* EdtImgInput = "Input Image";
inline constexpr const char* BtnBrowseBase1 = "Choose Input Image";
inline constexpr const char* EdtImgOutput = "Output Image";
inline constexpr const char* BtnBrowseBase2 = "Choose Output Image";
inline constexpr const char* SpeedButton8 = "Convert";
inline constexpr const char* EdtImageToResize = "Resize Image";
inline constexpr const char* BtnBrowseResize = "Choose Image to Resize";
// The amount and its unit button name the unit they stand for ("MB" or "GB").
std::string SpinSize(std::string_view unit);
std::string BtnSize(std::string_view unit);
inline constexpr const char* BtnResize = "Resize";
inline constexpr const char* SpeedButton9 = "Load Image";

inline constexpr const char* ChkDebug = "Debug";
inline constexpr const char* Defaults = "Defaults";
inline constexpr const char* Button1 = "Exit";

// Save Config's description while the arrow blinks at it.
inline constexpr const char* UnsavedChanges = "The machine has unsaved changes";
} // namespace Form1

namespace FrmCreateDSK {
inline constexpr const char* EdtDSK = "Name/Location";
inline constexpr const char* Button3 = "Choose Name/Location";
inline constexpr const char* TrackBar1 = "Size (MB)";
inline constexpr const char* CboType = "Change Type";
inline constexpr const char* ChkUse = "Load the new disk as Disk Image";
inline constexpr const char* CmdCreate = "Create";
inline constexpr const char* Button1 = "Cancel";
} // namespace FrmCreateDSK

namespace Dbg {
inline constexpr const char* Memo1 = "Command log";
inline constexpr const char* Button2 = "Clear log";
inline constexpr const char* Button1 = "Close";
inline constexpr const char* ChkStop = "Stop-Assert";
} // namespace Dbg

namespace FrmAbout {
inline constexpr const char* SpeedButton1 = "OK";
} // namespace FrmAbout

} // namespace fendrel::AccessibleNames
