/*
 * Connects the main window's controls with the settings model in both directions. Notices from
 * controls go through OnCommand into settings_, disk tools or actions; changes in the model come
 * back through FieldChanged to ShowField, with showing_ set so that the resulting notices are
 * ignored. The window appears before everything is ready: the first paint starts a timer that
 * leads to PrepareForUse, which finishes the tab order and hints and makes the other windows.
 * Whatever needs one of those windows sooner calls NeedOtherWindows first. Three timers share the
 * window, told apart by their IDs.
 */
#include "win32/app/MainWindow.h"

#include "flows/AccessibleNames.h"
#include "flows/ScreenFit.h"
#include "machine/ListFields.h"
#include "win32/app/MainWindowControls.h"
#include "win32/common/AccessibleControl.h"
#include "win32/common/Text.h"
#include "win32/ids/ControlIds.h"

#include <commctrl.h>

#include <array>
#include <utility>
#include <vector>

namespace fendrel::win32 {

namespace ids = controls::Form1;
namespace names = AccessibleNames::Form1;

namespace {

// Counted on from the indicator's ID 1, giving 2 and 3. Two timers with the same ID on one window
// would replace each other.
constexpr UINT_PTR PrepareTimer = ChangeIndicator::TimerId + 1;
constexpr UINT_PTR JobsTimer = ChangeIndicator::TimerId + 2;

// The list fields' controls, in the order of ListFields.
constexpr std::array<int, ListFields.size()> ListIds{ids::CboVcard, ids::CboVmem, ids::CboSound, ids::CboSysmem,
                                                     ids::CboCPU};

int ListId(Field listField) { return ListIds[ListPosition(listField)]; }

// Unchanged texts are left alone, so typing keeps its caret.
void ShowChoice(HWND list, const ListChoice& choice)
{
    if (TextOf(list) == choice.text)
        return;
    // An index of -1 clears the selection and the edit text, so a text that matches no entry is
    // written afterwards.
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(choice.index), 0);
    if (choice.index < 0)
        SetText(list, choice.text);
}

BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas)
{
    // GetMonitorInfoA fails unless cbSize is filled in; a monitor it fails for is left out, and
    // returning TRUE keeps the enumeration going.
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(monitor, &info))
        reinterpret_cast<std::vector<ScreenRect>*>(areas)->push_back({info.rcWork.left, info.rcWork.top,
                                                                      info.rcWork.right - info.rcWork.left,
                                                                      info.rcWork.bottom - info.rcWork.top});
    return TRUE;
}

void ShowText(HWND control, const std::string& text)
{
    if (TextOf(control) != text)
        SetText(control, text);
}

void ShowPath(HWND field, const std::string& path)
{
    if (TextOf(field) != path)
        SetPathText(field, path);
}

} // namespace

MainWindow::MainWindow(Pictures& pictures, UserDialogs& dialogs, JobWatch& jobs, const std::string& saveAdvice)
    : Window(pictures),
      files_(settings_, *this, HostConventions::Native(), saveAdvice),
      dialogs_(dialogs),
      jobs_(jobs),
      actions_(*this, settings_, files_, dialogs, jobs),
      folderBackground_(GetSysColorBrush(COLOR_INACTIVECAPTION)),
      fieldBackground_(GetSysColorBrush(COLOR_WINDOW))
{
    Create({controls::MainWindowClass,
            "Fendrel",
            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
            0,
            {609, 480},
            COLOR_BTNFACE},
           nullptr);
    BuildMainWindowControls(Controls());
    FitToDpi();
    // Has to follow BuildMainWindowControls, as the indicator keeps the handles of the arrow and
    // the save button.
    indicator_ = std::make_unique<ChangeIndicator>(Handle(), Control(ids::imgPointer), Control(ids::SpeedButton3));
    // The dialog is fetched through a callback because createDisk_ is still null here. The
    // function given to MakeOtherWindowsWith has to lead to AttachCreateDisk before the reference
    // is used.
    diskTools_ =
        std::make_unique<DiskTools>(Handle(), settings_, dialogs_, debugLog_, jobs_, [this]() -> CreateDiskDialog& {
            NeedOtherWindows();
            return *createDisk_;
        });
    // A started job sets the polling timer going; the WM_TIMER branch stops it once no job is
    // busy. A further start just resets the same timer.
    jobs_.Started = [this] {
        SetTimer(Handle(), JobsTimer, static_cast<UINT>(JobWatch::PollInterval.count()), nullptr);
    };

    settings_.SettingsChanged = [this] { indicator_->Start(); };
    settings_.FieldChanged = [this](Field field) { ShowField(field); };

    // Last on purpose: the indicator, the disk tools and both callbacks exist by now, so settings
    // changed during this call already reach the controls.
    PrepareAtStart(*this, actions_);
}

void MainWindow::MakeOtherWindowsWith(std::function<void()> make) { makeOtherWindows_ = std::move(make); }

void MainWindow::NeedOtherWindows()
{
    // Emptied before the call, so the windows are made once, and a request that comes in while
    // they are being made returns at once.
    if (makeOtherWindows_)
        std::exchange(makeOtherWindows_, nullptr)();
}

void MainWindow::AttachInfoWindows(DebugWindow& debug, AboutWindow& about)
{
    debug_ = &debug;
    about_ = &about;
}

void MainWindow::AttachCreateDisk(CreateDiskDialog& createDisk) { createDisk_ = &createDisk; }

void MainWindow::Show()
{
    FocusWhenActive(Control(ids::CboVcard));
    ShowWindow(Handle(), SW_SHOWNORMAL);
}

void MainWindow::PrepareForUse()
{
    // Sets the flag and tests its old value in one step; later calls do nothing, which keeps hints
    // from being added twice.
    if (std::exchange(prepared_, true))
        return;
    ArrangeMainWindowTabOrder(Controls());
    Controls().SetHint(ids::ChkAccel, actions_.AccelerateHint());
    Controls().AddHints();
    NeedOtherWindows();
}

void MainWindow::ShowTitle(const std::string& title) { SetText(Handle(), title); }

void MainWindow::FillChoices(Field listField, ChoiceTables::Table entries)
{
    HWND control = Control(ListId(listField));
    // Each entry is copied to get the terminator the message needs.
    for (const std::string_view entry : entries)
        SendMessageA(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(entry).c_str()));
    // Up to 20 entries open without a scroll bar; FitDropDownToEntries reads this number back when
    // it sets the width.
    SendMessageA(control, CB_SETMINVISIBLE, 20, 0);
}

void MainWindow::ShowField(Field field)
{
    // The earlier value is restored rather than false, so a ShowField nested in another does not
    // let notices through while the outer one is still writing.
    const bool wasShowing = showing_;
    showing_ = true;
    switch (field) {
    case Field::CpuModel:
    case Field::SystemMemory:
    case Field::VideoCard:
    case Field::VideoMemory:
    case Field::SoundCard:
        ShowChoice(Control(ListId(field)), settings_.Choice(field));
        // Whether video memory can be chosen depends on the card, so its list is enabled or
        // disabled along with the card's change.
        if (field == Field::VideoCard)
            EnableWindow(Control(ids::CboVmem), IsVideoMemoryEnabled(settings_));
        break;
    case Field::Use64Bit:
        SetTicked(Control(ids::Chk3264), settings_.Use64Bit());
        ShowCpuLabel();
        break;
    case Field::UsbMouse: SetTicked(Control(ids::chkUSB), settings_.UsbMouse()); break;
    case Field::FullScreen: SetTicked(Control(ids::ChkFullScreen), settings_.FullScreen()); break;
    case Field::HardDiskImage: ShowPath(Control(ids::EdtImage), settings_.HardDiskImage()); break;
    case Field::CdImage: ShowPath(Control(ids::EdtCdrom), settings_.CdImage()); break;
    case Field::Boot:
        // Both buttons are set, as ticking one by message does not untick the other.
        SetTicked(Control(ids::OptBoot0), settings_.Boot() == BootDevice::HardDisk);
        SetTicked(Control(ids::OptBoot1), settings_.Boot() == BootDevice::CdRom);
        break;
    case Field::ExtraOptions: ShowText(Control(ids::TxtCustom), settings_.ExtraOptions()); break;
    case Field::EmulatorFolder: ShowPath(Control(ids::EdtBase), settings_.EmulatorFolder()); break;
    case Field::Accelerate: SetTicked(Control(ids::ChkAccel), settings_.Accelerate()); break;
    }
    showing_ = wasShowing;
}

// Shown once the stored profile is in, whether or not it changed the fields they follow.
void MainWindow::ShowDerivedStates()
{
    EnableWindow(Control(ids::CboVmem), IsVideoMemoryEnabled(settings_));
    ShowCpuLabel();
}

void MainWindow::ShowCpuLabel()
{
    // The label's text, its width and the list's accessible name all depend on the settings, so
    // they are renewed together. ShowField calls this for the 64-bit switch, ShowDerivedStates for
    // the stored profile.
    SetText(Control(ids::Label3), CpuLabelText(settings_));
    Controls().FitToText(ids::Label3);
    SetAccessibleName(Control(ids::CboCPU), names::CboCPU(settings_));
}

void MainWindow::OnListCommand(Field field, HWND list, int code)
{
    // At CBN_SELCHANGE the edit part still holds the previous text, so the choice is read as an
    // index. CBN_EDITCHANGE comes after the typing has reached the box, so there the text itself
    // is right.
    if (code == CBN_SELCHANGE) {
        const auto index = SendMessageA(list, CB_GETCURSEL, 0, 0);
        if (index != CB_ERR)
            settings_.Pick(field, static_cast<std::int32_t>(index));
    } else if (code == CBN_EDITCHANGE) {
        settings_.Type(field, TextOf(list));
    }
}

void MainWindow::OnCommand(int id, int code)
{
    // Writing to a control can send the same notice as a user's edit. Without this test, showing a
    // value would feed it back into the model as a new edit.
    if (showing_)
        return;
    for (const ListField& list : ListFields)
        if (ListId(list.field) == id) {
            OnListCommand(list.field, Control(id), code);
            return;
        }
    if (id == ids::TxtCustom) {
        if (code == EN_CHANGE)
            settings_.SetExtraOptions(TextOf(Control(id)));
        return;
    }
    // The disk tools get their turn before the button handling; a true result means the notice was
    // theirs.
    if (diskTools_->OnCommand(id, code))
        return;
    // Tested before the BN_CLICKED check because an accelerator's WM_COMMAND carries 1 as its
    // code, while BN_CLICKED is 0.
    if (id == controls::LaunchShortcut) {
        actions_.Launch();
        return;
    }
    if (id == ids::imgPointer && code == STN_CLICKED) {
        indicator_->StopTimer();
        return;
    }
    if (code != BN_CLICKED)
        return;
    switch (id) {
    // The box has already changed its tick when the notice arrives, so its state is the new value.
    case ids::Chk3264: settings_.SetUse64Bit(IsTicked(Control(id))); break;
    case ids::chkUSB: settings_.SetUsbMouse(IsTicked(Control(id))); break;
    case ids::ChkFullScreen: settings_.SetFullScreen(IsTicked(Control(id))); break;
    case ids::ChkAccel: settings_.SetAccelerate(IsTicked(Control(id))); break;
    case ids::OptBoot0: settings_.SetBoot(BootDevice::HardDisk); break;
    case ids::OptBoot1: settings_.SetBoot(BootDevice::CdRom); break;
    case ids::SpeedButton1: AboutClicked(); break;
    case ids::SpeedButton2: actions_.Launch(); break;
    case ids::SpeedButton3: actions_.SaveConfig(); break;
    case ids::Defaults: actions_.Defaults(); break;
    case ids::Button1: actions_.Exit(); break;
    case ids::Button5: actions_.ClearExtraOptions(); break;
    }
}

void MainWindow::DebugLogOnDemand::print(const std::string& text)
{
    // debug_ is null until the other windows are made, so a log line written early makes them
    // first. The same holds for Note.
    window_.NeedOtherWindows();
    window_.debug_->print(text);
}

void MainWindow::DebugLogOnDemand::Note(const std::string& text)
{
    window_.NeedOtherWindows();
    window_.debug_->Note(text);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        // A timer comes after every pending paint, the controls' too.
        if (!prepared_)
            SetTimer(Handle(), PrepareTimer, 0, nullptr);
        // Goes on to the default handling, which validates the window; otherwise WM_PAINT would
        // keep coming.
        break;
    case WM_TIMER:
        if (wParam == ChangeIndicator::TimerId)
            indicator_->Tick();
        if (wParam == PrepareTimer) {
            // Window timers repeat, so this one is stopped before the preparation begins, which
            // may take longer than its interval.
            KillTimer(Handle(), PrepareTimer);
            PrepareForUse();
        }
        if (wParam == JobsTimer) {
            jobs_.Poll();
            // Polling ends when the last job is done; the Started callback sets the timer again
            // for the next one.
            if (!jobs_.Busy())
                KillTimer(Handle(), JobsTimer);
        }
        return 0;
    case WM_CLOSE:
        // Zero is returned either way, so a refusal leaves the window open instead of letting the
        // default handling destroy it.
        if (actions_.MayCloseByCloseBox())
            DestroyWindow(Handle());
        return 0;
    // Ends the message loop, with 0 as the exit code it carries.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return Window::OnMessage(message, wParam, lParam);
}

HBRUSH MainWindow::OnControlColour(HDC dc, HWND, int id)
{
    // Each case sets the colour behind the letters and returns the brush of the same system colour
    // for the rest of the field.
    switch (id) {
    case ids::EdtBase: SetBkColor(dc, GetSysColor(COLOR_INACTIVECAPTION)); return folderBackground_;
    case ids::EdtImage:
    case ids::EdtCdrom:
    case ids::EdtImgInput:
    case ids::EdtImgOutput:
    case ids::EdtImageToResize: SetBkColor(dc, GetSysColor(COLOR_WINDOW)); return fieldBackground_;
    }
    return nullptr;
}

void MainWindow::AboutClicked()
{
    NeedOtherWindows();
    about_->ShowModal(Handle());
}

int MainWindow::Top() const
{
    RECT frame{};
    GetWindowRect(Handle(), &frame);
    return frame.top;
}

int MainWindow::Left() const
{
    RECT frame{};
    GetWindowRect(Handle(), &frame);
    return frame.left;
}

void MainWindow::SetTop(int top)
{
    // SetWindowPos takes both coordinates, so the present left edge is passed back unchanged;
    // SetLeft does the same with the top.
    SetWindowPos(Handle(), nullptr, Left(), top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::SetLeft(int left)
{
    SetWindowPos(Handle(), nullptr, left, Top(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool MainWindow::TitleBarInReachAt(int top, int left) const
{
    // Only the size comes from the window as it stands. The position is the one being asked about,
    // so a place can be tested without moving there.
    RECT frame{};
    GetWindowRect(Handle(), &frame);
    std::vector<ScreenRect> workAreas;
    // The enumeration finishes before the call returns, so passing the address of a local vector
    // is sound.
    EnumDisplayMonitors(nullptr, nullptr, CollectWorkArea, reinterpret_cast<LPARAM>(&workAreas));
    const ScreenRect placed{left, top, frame.right - frame.left, frame.bottom - frame.top};
    // The caption's height is taken at the window's DPI, to match the frame measured above.
    return TitleBarInReach(placed, GetSystemMetricsForDpi(SM_CYCAPTION, GetDpiForWindow(Handle())), workAreas);
}

void MainWindow::StopIndicatorTimer() { indicator_->StopTimer(); }

void MainWindow::SwitchIndicatorOff() { indicator_->SwitchOff(); }

bool MainWindow::LogsCommands() const { return IsTicked(Control(ids::ChkDebug)); }
DebugLog& MainWindow::Log() { return debugLog_; }
void MainWindow::ShowAccelerateHint(const std::string& hint) { Controls().SetHint(ids::ChkAccel, hint); }
// Destroys the window directly, without WM_CLOSE, so MayCloseByCloseBox is not asked on this path.
void MainWindow::Close() { DestroyWindow(Handle()); }

} // namespace fendrel::win32
