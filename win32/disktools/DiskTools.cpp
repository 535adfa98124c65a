/*
 * Turns clicks on the disk tools' buttons into calls on two flows and gives the image flow its
 * view of the window. OnCommand picks the flow; imageTools_ then reads and writes the controls
 * through the private ImageToolsView overrides. Texts, unit and tick are not copied into members:
 * the getters read the controls afresh, so the window itself holds that state.
 */
#include "win32/disktools/DiskTools.h"

#include "flows/AccessibleNames.h"
#include "flows/ResizeAmount.h"
#include "win32/common/AccessibleControl.h"
#include "win32/common/Text.h"
#include "win32/ids/ControlIds.h"

#include <commctrl.h>

namespace fendrel::win32 {

namespace ids = controls::Form1;
namespace names = AccessibleNames::Form1;

// Members are built in the order the header declares them, so window_ and createDisk_ are set
// before imageTools_ receives *this as its view. Keep the flows declared after them.
DiskTools::DiskTools(HWND window, MachineSettings& settings, UserDialogs& dialogs, DebugLog& debugLog, JobWatch& jobs,
                     std::function<CreateDiskDialog&()> createDisk)
    : window_(window),
      createDisk_(std::move(createDisk)),
      imageTools_(*this, settings, dialogs, debugLog, jobs),
      driveSlots_(settings, dialogs)
{
}

bool DiskTools::OnCommand(int id, int code)
{
    // Typed into, the box may hold any three digits or none; left, it holds an amount, as a spin box does.
    if (id == ids::SpinSize) {
        if (code == EN_KILLFOCUS)
            SetResizeAmount(ResizeAmountFrom(ResizeAmount()));
        // The box's other notifications, such as EN_CHANGE while typing, count as handled too but
        // change nothing.
        return true;
    }
    if (code != BN_CLICKED)
        return false;
    switch (id) {
    case ids::BtnConvert1: imageTools_.CreateDisk(); return true;
    case ids::BtnBrowseBase1: imageTools_.BrowseConvertInput(); return true;
    case ids::BtnBrowseBase2: imageTools_.BrowseConvertOutput(); return true;
    case ids::SpeedButton8: imageTools_.Convert(); return true;
    case ids::BtnBrowseResize: imageTools_.BrowseImageToResize(); return true;
    case ids::BtnSize: imageTools_.SwitchResizeUnit(); return true;
    case ids::BtnResize: imageTools_.Resize(); return true;
    case ids::SpeedButton9: imageTools_.LoadImageToResize(); return true;
    case ids::BtnBrowseBase: driveSlots_.BrowseEmulatorFolder(); return true;
    case ids::SpeedButton4: driveSlots_.AttachDrive(); return true;
    case ids::SpeedButton5: driveSlots_.DisconnectDrive(); return true;
    case ids::SpeedButton6: driveSlots_.LoadCd(); return true;
    case ids::SpeedButton7: driveSlots_.RemoveCd(); return true;
    }
    return false;
}

std::string DiskTools::ConvertInput() const { return TextOf(Control(ids::EdtImgInput)); }
void DiskTools::SetConvertInput(const std::string& path) { SetPathText(Control(ids::EdtImgInput), path); }
std::string DiskTools::ConvertOutput() const { return TextOf(Control(ids::EdtImgOutput)); }
void DiskTools::SetConvertOutput(const std::string& path) { SetPathText(Control(ids::EdtImgOutput), path); }
std::string DiskTools::ImageToResize() const { return TextOf(Control(ids::EdtImageToResize)); }
void DiskTools::SetImageToResize(const std::string& path) { SetPathText(Control(ids::EdtImageToResize), path); }
std::string DiskTools::ResizeAmount() const { return TextOf(Control(ids::SpinSize)); }
// The number goes to the up-down arrows while ResizeAmount reads the box, so the two agree only as
// long as the arrows have the box as their buddy.
void DiskTools::SetResizeAmount(int amount) { SendMessageA(Control(ids::SpinSizeArrows), UDM_SETPOS32, 0, amount); }
std::string DiskTools::ResizeUnit() const { return TextOf(Control(ids::BtnSize)); }
// The button's caption is where the unit is kept, as ResizeUnit reads it back. Both accessible
// names contain the unit, so they change with it.
void DiskTools::SetResizeUnit(const std::string& unit)
{
    SetText(Control(ids::BtnSize), unit);
    SetAccessibleName(Control(ids::BtnSize), names::BtnSize(unit));
    SetAccessibleName(Control(ids::SpinSize), names::SpinSize(unit));
}
bool DiskTools::LogsCommands() const { return IsTicked(Control(ids::ChkDebug)); }

void DiskTools::ShowConversions(int running, int meanPercent)
{
    HWND bar = Control(ids::PrgConvert);
    // Moved before it is shown, so the bar doesn't appear at an old position: 2 running at a mean
    // of 40 shows it at 40, 0 running hides it.
    SendMessageA(bar, PBM_SETPOS, static_cast<WPARAM>(meanPercent), 0);
    ShowWindow(bar, running > 0 ? SW_SHOWNA : SW_HIDE);
}

std::string DiskTools::OpenCreateDisk(const std::string& emulatorFolder)
{
    return createDisk_().Open(window_, emulatorFolder);
}

} // namespace fendrel::win32
