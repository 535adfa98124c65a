#include "win32/app/MainWindow.h"

#include "flows/AccessibleNames.h"
#include "flows/ResizeAmount.h"
#include "flows/ScreenFit.h"
#include "machine/ListFields.h"
#include "platform/ProgramInfo.h"
#include "win32/common/AccessibleControl.h"
#include "win32/common/ControlKinds.h"
#include "win32/common/Text.h"
#include "win32/ids/ControlIds.h"

#include <commctrl.h>

#include <array>
#include <utility>
#include <vector>

namespace fendrel::win32 {

namespace ids = controls::Form1;
namespace names = AccessibleNames::Form1;
using namespace kinds;

namespace {

constexpr UINT_PTR PrepareTimer = ChangeIndicator::TimerId + 1;
constexpr const char* FirstResizeUnit = "MB";
constexpr UINT_PTR JobsTimer = ChangeIndicator::TimerId + 2;

// The list fields' controls, in the order of ListFields.
constexpr std::array<int, ListFields.size()> ListIds{ids::CboVcard, ids::CboVmem, ids::CboSound, ids::CboSysmem,
                                                     ids::CboCPU};

int ListId(Field listField) { return ListIds[ListPosition(listField)]; }

// Unchanged texts are left alone, so typing keeps its caret.
void ShowChoice(HWND list, const ListChoice& choice)
{
    if (TextOf(list) == choice.Text)
        return;
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(choice.Index), 0);
    if (choice.Index < 0)
        SetText(list, choice.Text);
}

BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas)
{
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
      driveSlots_(settings_, dialogs),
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
    BuildControls();
    FitToDpi();
    indicator_ = std::make_unique<ChangeIndicator>(Handle(), Control(ids::imgPointer), Control(ids::SpeedButton3));
    imageTools_ = std::make_unique<ImageTools>(*this, settings_, dialogs_, debugLog_, jobs_);
    jobs_.Started = [this] {
        SetTimer(Handle(), JobsTimer, static_cast<UINT>(JobWatch::PollInterval.count()), nullptr);
    };

    showing_ = true;
    for (Field field : {Field::Use64Bit, Field::UsbMouse, Field::FullScreen, Field::HardDiskImage, Field::CdImage,
                        Field::Boot, Field::ExtraOptions, Field::EmulatorFolder, Field::Accelerate})
        ShowField(field);
    showing_ = false;
    settings_.SettingsChanged = [this] { indicator_->Start(); };
    settings_.FieldChanged = [this](Field field) { ShowField(field); };

    FormCreate();
}

void MainWindow::BuildControls()
{
    ControlSet& c = Controls();
    // The emulator folder strip.
    c.Add(Label(ids::Label1, "QEMU Base Folder", {31, 20, 148, 19}));
    c.Add(ReadOnlyField(ids::EdtBase, {184, 16, 278, 23}));
    c.Add(BrowseButton(ids::BtnBrowseBase, {464, 16, 32, 21}));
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
    c.Add(Button(ids::BtnConvert1, "Create", {117, 176, 70, 21}));
    c.Add(ReadOnlyField(ids::EdtImage, {18, 200, 248, 23}, {Face::BoldSerif, 13}));
    c.Add(RadioButton(ids::OptBoot0, "Boot", {216, 178, 45, 19}));
    c.Add(PictureButton(ids::SpeedButton4, {268, 193, 49, 42}, "attach_drive", names::SpeedButton4));
    c.Add(PictureButton(ids::SpeedButton5, {320, 191, 55, 44}, "disconnect_drive", names::SpeedButton5));
    c.Add(Label(ids::Label10, "CD Rom Image:", {16, 229, 119, 19}));
    c.Add(ReadOnlyField(ids::EdtCdrom, {16, 253, 248, 24}, {Face::BoldSerif, 13}));
    c.Add(RadioButton(ids::OptBoot1, "Boot", {214, 232, 45, 19}));
    c.Add(PictureButton(ids::SpeedButton6, {268, 239, 53, 47}, "load_cd", names::SpeedButton6));
    c.Add(PictureButton(ids::SpeedButton7, {320, 239, 57, 49}, "remove_cd", names::SpeedButton7));
    c.Add(Label(ids::Label15, "Append QEMU Options:", {447, 176, 137, 19}, {Face::Condensed, 13}));
    ControlDesign clear = Button(ids::Button5, "C", {424, 200, 20, 20}, {Face::BoldSans, 15});
    clear.hint = "Clear";
    c.Add(clear);
    c.Add({.id = ids::TxtCustom,
           .className = "EDIT",
           // One line high: without scrolling down, the box would refuse a second line.
           .style = ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN,
           .exStyle = WS_EX_CLIENTEDGE,
           .place = {448, 198, 136, 22}});
    c.Add(PictureButton(ids::SpeedButton3, {448, 222, 68, 64}, "save_config", names::SpeedButton3));
    ShowWindow(c.Add(kinds::Picture(ids::imgPointer, {392, 240, 40, 32}, "pointer")), SW_HIDE);
    c.Add(PictureButton(ids::SpeedButton2, {517, 224, 67, 66}, "launch", names::SpeedButton2, DrawnAs::RaisedPicture));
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
    HWND amount = c.Add({.id = ids::SpinSize,
                         .className = "EDIT",
                         .style = ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL,
                         .exStyle = WS_EX_CLIENTEDGE,
                         .place = {117, 429, 36, 26},
                         .font = {Face::BoldSans, 15}});
    HWND arrows = c.Add({.id = ids::SpinSizeArrows,
                         .className = UPDOWN_CLASSA,
                         .style = UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                         .place = {153, 429, 16, 26}});
    SendMessageA(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(amount), 0);
    SendMessageA(arrows, UDM_SETRANGE32, SmallestResizeAmount, LargestResizeAmount);
    SendMessageA(arrows, UDM_SETPOS32, 0, 1);
    SendMessageA(amount, EM_LIMITTEXT, std::to_string(LargestResizeAmount).size(), 0);
    c.Add(Button(ids::BtnSize, FirstResizeUnit, {171, 429, 38, 28}));
    c.Add(Button(ids::BtnResize, "Resize", {217, 429, 56, 28}));
    c.Add(PictureButton(ids::SpeedButton9, {288, 424, 43, 53}, "load_image", names::SpeedButton9));

    // The bottom row.
    c.Add(CheckBox(ids::ChkDebug, "Debug", {12, 434, 55, 19}));
    c.Add(Button(ids::Defaults, "Defaults", {531, 416, 70, 24}));
    c.Add(Button(ids::Button1, "Exit", {531, 448, 70, 23}));
    NameControls();
}

void MainWindow::ArrangeTabOrder()
{
    // The picture buttons follow the other controls, in reading order.
    Controls().SetTabOrder(
        {ids::CboVcard,       ids::CboVmem,          ids::CboSound,     ids::CboSysmem,     ids::CboCPU,
         ids::EdtImage,       ids::BtnConvert1,      ids::EdtCdrom,     ids::OptBoot0,      ids::OptBoot1,
         ids::Chk3264,        ids::ChkFullScreen,    ids::ChkAccel,     ids::TxtCustom,     ids::EdtImgInput,
         ids::EdtImgOutput,   ids::EdtImageToResize, ids::SpinSize,     ids::BtnSize,       ids::BtnResize,
         ids::Defaults,       ids::Button1,          ids::EdtBase,      ids::BtnBrowseBase, ids::BtnBrowseBase1,
         ids::BtnBrowseBase2, ids::BtnBrowseResize,  ids::Button5,      ids::ChkDebug,      ids::chkUSB,
         ids::SpeedButton1,   ids::SpeedButton4,     ids::SpeedButton5, ids::SpeedButton3,  ids::SpeedButton2,
         ids::SpeedButton6,   ids::SpeedButton7,     ids::SpeedButton8, ids::SpeedButton9});
}

// Named as the window is made, as a screen reader asks once the window is active, before it is painted.
void MainWindow::NameControls()
{
    // The CPU list is named as its label reads, once that is known.
    Controls().SetNames({{ids::EdtBase, names::EdtBase},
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

void MainWindow::MakeOtherWindowsWith(std::function<void()> make) { makeOtherWindows_ = std::move(make); }

void MainWindow::NeedOtherWindows()
{
    if (makeOtherWindows_)
        std::exchange(makeOtherWindows_, nullptr)();
}

void MainWindow::AttachWindows(DebugWindow& debug, AboutWindow& about, CreateDiskDialog& createDisk)
{
    debug_ = &debug;
    about_ = &about;
    createDisk_ = &createDisk;
}

void MainWindow::Show()
{
    FocusWhenActive(Control(ids::CboVcard));
    ShowWindow(Handle(), SW_SHOWNORMAL);
}

void MainWindow::PrepareForUse()
{
    if (std::exchange(prepared_, true))
        return;
    ArrangeTabOrder();
    Controls().SetHint(ids::ChkAccel, actions_.AccelerateHint());
    Controls().AddHints();
    NeedOtherWindows();
}

void MainWindow::FormCreate()
{
    SetTop(1);
    SetLeft(1);
    SetText(Handle(), "Fendrel v" + platform::VersionText());
    FillChoiceTables();
    actions_.RestoreSettings();
    ShowDerivedStates();
}

void MainWindow::FillChoiceTables()
{
    for (const ListField& list : ListFields) {
        HWND control = Control(ListId(list.field));
        for (const std::string_view entry : list.table)
            SendMessageA(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(entry).c_str()));
        SendMessageA(control, CB_SETMINVISIBLE, 20, 0);
        ShowField(list.field);
    }
}

void MainWindow::ShowField(Field field)
{
    const bool wasShowing = showing_;
    showing_ = true;
    switch (field) {
    case Field::CpuModel:
    case Field::SystemMemory:
    case Field::VideoCard:
    case Field::VideoMemory:
    case Field::SoundCard:
        ShowChoice(Control(ListId(field)), settings_.Choice(field));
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
    SetText(Control(ids::Label3), CpuLabelText(settings_));
    Controls().FitToText(ids::Label3);
    SetAccessibleName(Control(ids::CboCPU), names::CboCPU(settings_));
}

void MainWindow::OnListCommand(Field field, HWND list, int code)
{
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
    // Typed into, the box may hold any three digits or none; left, it holds an amount, as a spin box does.
    if (id == ids::SpinSize) {
        if (code == EN_KILLFOCUS)
            SetResizeAmount(ResizeAmountFrom(ResizeAmount()));
        return;
    }
    if (id == controls::LaunchShortcut) {
        actions_.Launch();
        return;
    }
    if (id == ids::imgPointer && code == STN_CLICKED) {
        indicator_->StopTimer();
        return;
    }
    if (code != BN_CLICKED || ToolClicked(id))
        return;
    switch (id) {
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

// The image tools and the drive slots, each a flow of its own.
bool MainWindow::ToolClicked(int id)
{
    switch (id) {
    case ids::BtnConvert1: imageTools_->CreateDisk(); return true;
    case ids::BtnBrowseBase1: imageTools_->BrowseConvertInput(); return true;
    case ids::BtnBrowseBase2: imageTools_->BrowseConvertOutput(); return true;
    case ids::SpeedButton8: imageTools_->Convert(); return true;
    case ids::BtnBrowseResize: imageTools_->BrowseImageToResize(); return true;
    case ids::BtnSize: imageTools_->SwitchResizeUnit(); return true;
    case ids::BtnResize: imageTools_->Resize(); return true;
    case ids::SpeedButton9: imageTools_->LoadImageToResize(); return true;
    case ids::BtnBrowseBase: driveSlots_.BrowseEmulatorFolder(); return true;
    case ids::SpeedButton4: driveSlots_.AttachDrive(); return true;
    case ids::SpeedButton5: driveSlots_.DisconnectDrive(); return true;
    case ids::SpeedButton6: driveSlots_.LoadCd(); return true;
    case ids::SpeedButton7: driveSlots_.RemoveCd(); return true;
    }
    return false;
}

std::string MainWindow::ConvertInput() const { return TextOf(Control(ids::EdtImgInput)); }
void MainWindow::SetConvertInput(const std::string& path) { SetPathText(Control(ids::EdtImgInput), path); }
std::string MainWindow::ConvertOutput() const { return TextOf(Control(ids::EdtImgOutput)); }
void MainWindow::SetConvertOutput(const std::string& path) { SetPathText(Control(ids::EdtImgOutput), path); }
std::string MainWindow::ImageToResize() const { return TextOf(Control(ids::EdtImageToResize)); }
void MainWindow::SetImageToResize(const std::string& path) { SetPathText(Control(ids::EdtImageToResize), path); }
std::string MainWindow::ResizeAmount() const { return TextOf(Control(ids::SpinSize)); }

void MainWindow::SetResizeAmount(int amount) { SendMessageA(Control(ids::SpinSizeArrows), UDM_SETPOS32, 0, amount); }

std::string MainWindow::ResizeUnit() const { return TextOf(Control(ids::BtnSize)); }
void MainWindow::SetResizeUnit(const std::string& unit)
{
    SetText(Control(ids::BtnSize), unit);
    SetAccessibleName(Control(ids::BtnSize), names::BtnSize(unit));
    SetAccessibleName(Control(ids::SpinSize), names::SpinSize(unit));
}

void MainWindow::ShowConversions(int running, int meanPercent)
{
    HWND bar = Control(ids::PrgConvert);
    SendMessageA(bar, PBM_SETPOS, static_cast<WPARAM>(meanPercent), 0);
    ShowWindow(bar, running > 0 ? SW_SHOWNA : SW_HIDE);
}

std::string MainWindow::OpenCreateDisk(const std::string& emulatorFolder)
{
    NeedOtherWindows();
    return createDisk_->Open(Handle(), emulatorFolder);
}

void MainWindow::DebugLogOnDemand::print(const std::string& text)
{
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
        break;
    case WM_TIMER:
        if (wParam == ChangeIndicator::TimerId)
            indicator_->Tick();
        if (wParam == PrepareTimer) {
            KillTimer(Handle(), PrepareTimer);
            PrepareForUse();
        }
        if (wParam == JobsTimer) {
            jobs_.Poll();
            if (!jobs_.Busy())
                KillTimer(Handle(), JobsTimer);
        }
        return 0;
    case WM_CLOSE:
        if (actions_.MayCloseByCloseBox())
            DestroyWindow(Handle());
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return Window::OnMessage(message, wParam, lParam);
}

HBRUSH MainWindow::OnControlColour(HDC dc, HWND, int id)
{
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
    SetWindowPos(Handle(), nullptr, Left(), top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::SetLeft(int left)
{
    SetWindowPos(Handle(), nullptr, left, Top(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool MainWindow::TitleBarInReachAt(int top, int left) const
{
    RECT frame{};
    GetWindowRect(Handle(), &frame);
    std::vector<ScreenRect> workAreas;
    EnumDisplayMonitors(nullptr, nullptr, CollectWorkArea, reinterpret_cast<LPARAM>(&workAreas));
    const ScreenRect placed{left, top, frame.right - frame.left, frame.bottom - frame.top};
    return TitleBarInReach(placed, GetSystemMetricsForDpi(SM_CYCAPTION, GetDpiForWindow(Handle())), workAreas);
}

void MainWindow::StopIndicatorTimer() { indicator_->StopTimer(); }

void MainWindow::SwitchIndicatorOff() { indicator_->SwitchOff(); }

bool MainWindow::LogsCommands() const { return IsTicked(Control(ids::ChkDebug)); }
DebugLog& MainWindow::Log() { return debugLog_; }
void MainWindow::ShowAccelerateHint(const std::string& hint) { Controls().SetHint(ids::ChkAccel, hint); }
void MainWindow::Close() { DestroyWindow(Handle()); }

} // namespace fendrel::win32
