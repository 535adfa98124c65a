/*
 * Shows the dialog for creating a disk image and serves as the view for flow_, which makes the
 * decisions. User actions arrive in OnCommand and are passed to the flow; the flow reads and
 * changes the controls through the small accessors further down. Open runs the dialog modally
 * until open_ drops, and AwaitEnd runs a second loop inside it while a job is under way, with
 * waiting_ holding off commands and closing. The window is built once and only hidden between
 * uses, so its controls keep their contents unless the flow resets them.
 */
#include "win32/disktools/CreateDiskDialog.h"

#include "flows/AccessibleNames.h"
#include "flows/ImageFormats.h"
#include "win32/common/ControlKinds.h"
#include "win32/common/ModalLoop.h"
#include "win32/common/Text.h"
#include "win32/ids/ControlIds.h"

#include <commctrl.h>

#include <optional>
#include <string>

namespace fendrel::win32 {

namespace ids = controls::FrmCreateDSK;
namespace names = AccessibleNames::FrmCreateDSK;
using namespace kinds;

namespace {

// Slider limits in megabytes, as the MB label beside the value says.
constexpr int SmallestSize = 250;
constexpr int LargestSize = 10000;
constexpr int SizeStep = 8;

} // namespace

CreateDiskDialog::CreateDiskDialog(Pictures& pictures, HWND owner, UserDialogs& dialogs, DebugLog& debugLog,
                                   JobWatch& jobs)
    : Window(pictures),
      flow_(*this, dialogs, debugLog, jobs)
{
    // Without WS_VISIBLE the window stays hidden until RunModal shows it.
    Create({controls::CreateDiskClass,
            "Create Disk",
            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
            WS_EX_DLGMODALFRAME,
            {500, 109},
            COLOR_BTNFACE},
           owner);
    ControlSet& c = Controls();
    c.Add(Label(ids::Label4, "Name/Location:", {16, 8, 119, 19}));
    c.Add(ReadOnlyField(ids::EdtDSK, {141, 8, 275, 23}));
    c.Add(Button(ids::Button3, "...", {432, 8, 44, 23}));
    c.Add(Label(ids::Label1, "Size", {24, 40, 29, 16}, {Face::BoldSerif, 15}));
    c.Add({.id = ids::TrackBar1,
           .className = TRACKBAR_CLASSA,
           .style = TBS_HORZ | TBS_BOTTOM,
           .place = {56, 37, 185, 35}});
    // The size keeps its place whatever its width: it does not grow to its text.
    c.Add({.id = ids::lblSize,
           .style = SS_NOPREFIX,
           .place = {248, 40, 56, 24},
           .text = "250",
           .font = {Face::BoldMono, 15}});
    c.Add(Label(ids::Label3, "MB", {304, 41, 20, 15}, {Face::BoldMono, 15}));
    c.Add(Label(ids::Label2, "Change Type", {24, 80, 88, 16}, {Face::BoldSerif, 15}));
    c.Add(List(ids::CboType, {120, 76, 92, 23}));
    c.Add(CheckBox(ids::ChkUse, "Load", {256, 80, 46, 19}));
    c.Add(Button(ids::CmdCreate, "Create", {312, 80, 81, 24}));
    c.Add(Button(ids::Button1, "Cancel", {408, 80, 81, 24}));
    // Tab follows this list and not the places on screen, starting from Cancel.
    c.SetTabOrder({ids::Button1, ids::CmdCreate, ids::CboType, ids::Button3, ids::EdtDSK, ids::TrackBar1, ids::ChkUse});
    c.SetNames({{ids::EdtDSK, names::EdtDSK},
                {ids::Button3, names::Button3},
                {ids::TrackBar1, names::TrackBar1},
                {ids::CboType, names::CboType},
                {ids::ChkUse, names::ChkUse},
                {ids::CmdCreate, names::CmdCreate},
                {ids::Button1, names::Button1}});

    HWND slider = Control(ids::TrackBar1);
    SendMessageA(slider, TBM_SETRANGEMIN, FALSE, SmallestSize);
    SendMessageA(slider, TBM_SETRANGEMAX, FALSE, LargestSize);
    SendMessageA(slider, TBM_SETLINESIZE, 0, SizeStep);
    SendMessageA(slider, TBM_SETPAGESIZE, 0, SizeStep);
    // Setting the position from code sends no WM_HSCROLL, so ShowSize does not run here. The
    // label's first text, "250", therefore has to match SmallestSize.
    SendMessageA(slider, TBM_SETPOS, TRUE, SmallestSize);
    HWND types = Control(ids::CboType);
    for (const std::string_view type : ImageTypes)
        SendMessageA(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(type).c_str()));
    // Selecting from code sends no CBN_SELCHANGE, so the flow hears nothing of this first choice.
    SendMessageA(types, CB_SETCURSEL, 0, 0);
    // Stays off until the flow calls EnableCreate.
    EnableWindow(Control(ids::CmdCreate), FALSE);
    // Comes last, because it places the controls added above.
    FitToDpi();
}

std::string CreateDiskDialog::Open(HWND owner, const std::string& emulatorFolder)
{
    // The flow is given its folder before it is told that the dialog opens.
    flow_.SetEmulatorFolder(emulatorFolder);
    flow_.Opened();
    CentreOnDesktop();
    // Must be true before RunModal, whose loop runs only while it is. The focus starts on Cancel,
    // so pressing Enter straight away creates nothing.
    open_ = true;
    RunModal(Handle(), owner, Control(ids::Button1), open_);
    return flow_.TakeImageToLoad();
}

// The label is more than display: SizeMegabytes reads the size back from it, so it has to follow
// each move of the slider.
void CreateDiskDialog::ShowSize()
{
    const auto position = SendMessageA(Control(ids::TrackBar1), TBM_GETPOS, 0, 0);
    SetText(Control(ids::lblSize), std::to_string(position));
}

void CreateDiskDialog::OnCommand(int id, int code)
{
    // Commands can still be delivered while a job runs; dropping them keeps a second Create or a
    // Cancel from starting inside AwaitEnd.
    if (waiting_)
        return;
    switch (id) {
    case IDCANCEL: Close(false); break; // Escape, as the close box
    case ids::Button1:
        if (code == BN_CLICKED)
            flow_.Cancel();
        break;
    case ids::Button3:
        if (code == BN_CLICKED)
            flow_.BrowseName();
        break;
    case ids::CmdCreate:
        if (code == BN_CLICKED)
            flow_.Create();
        break;
    case ids::CboType:
        // Typed text is already in the box when this notice comes, so it can be read directly.
        if (code == CBN_EDITCHANGE)
            flow_.TypeChanged(TextOf(Control(id)));
        else if (code == CBN_SELCHANGE) {
            // The box shows the picked entry only after telling of the pick.
            const auto index = SendMessageA(Control(id), CB_GETCURSEL, 0, 0);
            char type[64] = {};
            // The length leaves out the closing zero, so 63 characters are the longest that fit
            // the 64 bytes. A longer entry is not passed on.
            if (index != CB_ERR && SendMessageA(Control(id), CB_GETLBTEXTLEN, index, 0) < 64) {
                SendMessageA(Control(id), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(type));
                flow_.TypeChanged(type);
            }
        }
        break;
    }
}

LRESULT CreateDiskDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HSCROLL:
        // Asks the slider for its position in ShowSize, since the message carries one only while
        // the thumb is dragged or let go.
        if (reinterpret_cast<HWND>(lParam) == Control(ids::TrackBar1))
            ShowSize();
        return 0;
    case WM_CLOSE:
        if (!waiting_)
            Close(false);
        // Returning without the default handling keeps the window alive; the system would destroy
        // it, and Open needs it again.
        return 0;
    case WM_SETCURSOR:
        if (waiting_) {
            SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514))); // IDC_WAIT
            // TRUE ends the handling, otherwise the arrow would come back with the next mouse
            // move.
            return TRUE;
        }
        break;
    }
    return Window::OnMessage(message, wParam, lParam);
}

std::string CreateDiskDialog::ImagePath() const { return TextOf(Control(ids::EdtDSK)); }

void CreateDiskDialog::SetImagePath(const std::string& path) { SetPathText(Control(ids::EdtDSK), path); }

std::string CreateDiskDialog::SizeMegabytes() const { return TextOf(Control(ids::lblSize)); }

std::string CreateDiskDialog::ImageType() const { return TextOf(Control(ids::CboType)); }

bool CreateDiskDialog::LoadsCreatedImage() const { return IsTicked(Control(ids::ChkUse)); }

void CreateDiskDialog::SetLoadsCreatedImage(bool loads) { SetTicked(Control(ids::ChkUse), loads); }

void CreateDiskDialog::EnableCreate() { EnableWindow(Control(ids::CmdCreate), TRUE); }

// Creating an image takes a moment: the dialog waits for it with a busy cursor and takes no
// input meanwhile, while messages keep every window drawn and the other jobs watched.
JobOutcome CreateDiskDialog::AwaitEnd(ProgramJob& job)
{
    std::optional<JobOutcome> outcome;
    // The job reports its end by filling the local outcome, which the loop tests again after each
    // dispatched message.
    job.Ended = [&](const JobOutcome& ended) { outcome = ended; };
    waiting_ = true;
    EnableWindow(Handle(), FALSE);
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));
    MSG message{};
    while (!outcome) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            // GetMessage has used up the quit request, so it is posted again for the loops further
            // out, such as RunModal's. The caller then gets a default JobOutcome.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // Cleared before the window takes input again, so the first command after the wait is not
    // dropped.
    waiting_ = false;
    EnableWindow(Handle(), TRUE);
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    return outcome.value_or(JobOutcome{});
}

// Only lowers the flag. RunModal notices once the current message is finished, then enables the
// owner and hides the window.
void CreateDiskDialog::Close(bool) { open_ = false; }

} // namespace fendrel::win32
