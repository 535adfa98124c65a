#pragma once

#include "flows/DriveSlots.h"
#include "flows/ImageTools.h"
#include "flows/MachineActions.h"
#include "flows/UserDialogs.h"
#include "jobs/JobWatch.h"
#include "machine/MachineSettings.h"
#include "settings/SettingsFiles.h"
#include "win32/app/ChangeIndicator.h"
#include "win32/common/Window.h"
#include "win32/disktools/CreateDiskDialog.h"
#include "win32/infowindows/AboutWindow.h"
#include "win32/infowindows/DebugWindow.h"

#include <functional>
#include <memory>
#include <string>

namespace fendrel::win32 {

// The main window. It keeps its controls and the one MachineSettings in step both ways: control
// edits drive the model, and every real change of the model is shown in its control.
class MainWindow : public Window, public SettingsWindow, public ImageToolsView, public MachineView {
public:
    // saveAdvice follows the message of a settings file that cannot be written (see SettingsFiles).
    MainWindow(Pictures& pictures, UserDialogs& dialogs, JobWatch& jobs, const std::string& saveAdvice = {});

    // The other windows are made after this one has been painted, or when it first needs one.
    void MakeOtherWindowsWith(std::function<void()> make);
    void AttachWindows(DebugWindow& debug, AboutWindow& about, CreateDiskDialog& createDisk);
    void Show();
    // What only a user needs, left until the window has been painted so that it shows sooner: the
    // tab order, the tooltips and the other windows. Done then, or at the first key, whichever
    // comes first.
    void PrepareForUse();

    int Top() const override;
    int Left() const override;
    void SetTop(int top) override;
    void SetLeft(int left) override;
    bool TitleBarInReachAt(int top, int left) const override;
    void StopIndicatorTimer() override;
    void SwitchIndicatorOff() override;

    bool LogsCommands() const override;
    DebugLog& Log() override;
    void ShowAccelerateHint(const std::string& hint) override;
    void Close() override;

private:
    void BuildControls();
    void ArrangeTabOrder();
    void NameControls();
    void FormCreate();
    void FillChoiceTables();
    void ShowField(Field field);
    void ShowDerivedStates();
    void ShowCpuLabel();
    void NeedOtherWindows();

    void OnCommand(int id, int code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnControlColour(HDC dc, HWND control, int id) override;
    void OnListCommand(Field field, HWND list, int code);

    bool ToolClicked(int id);
    void AboutClicked();

    std::string ConvertInput() const override;
    void SetConvertInput(const std::string& path) override;
    std::string ConvertOutput() const override;
    void SetConvertOutput(const std::string& path) override;
    std::string ImageToResize() const override;
    void SetImageToResize(const std::string& path) override;
    std::string ResizeAmount() const override;
    void SetResizeAmount(int amount) override;
    std::string ResizeUnit() const override;
    void SetResizeUnit(const std::string& unit) override;
    void ShowConversions(int running, int meanPercent) override;
    std::string OpenCreateDisk(const std::string& emulatorFolder) override;

    // The debug window for the flows, made when first written to.
    class DebugLogOnDemand : public DebugLog {
    public:
        explicit DebugLogOnDemand(MainWindow& window) : window_(window) {}
        void print(const std::string& text) override;
        void Note(const std::string& text) override;

    private:
        MainWindow& window_;
    };

    MachineSettings settings_;
    SettingsFiles files_;
    UserDialogs& dialogs_;
    JobWatch& jobs_;
    DebugLogOnDemand debugLog_{*this};
    DriveSlots driveSlots_;
    std::unique_ptr<ImageTools> imageTools_;
    MachineActions actions_;
    DebugWindow* debug_ = nullptr;
    AboutWindow* about_ = nullptr;
    CreateDiskDialog* createDisk_ = nullptr;
    std::function<void()> makeOtherWindows_;
    std::unique_ptr<ChangeIndicator> indicator_;
    bool showing_ = false; // a model change is being shown: the controls' echoes are not edits
    bool prepared_ = false;
    HBRUSH folderBackground_;
    HBRUSH fieldBackground_;
};

} // namespace fendrel::win32
