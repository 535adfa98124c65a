#pragma once

#include "flows/MachineActions.h"
#include "flows/StartUp.h"
#include "flows/UserDialogs.h"
#include "jobs/JobWatch.h"
#include "machine/MachineSettings.h"
#include "win32/app/ChangeIndicator.h"
#include "win32/common/Window.h"
#include "win32/disktools/CreateDiskDialog.h"
#include "win32/disktools/DiskTools.h"
#include "win32/infowindows/AboutWindow.h"
#include "win32/infowindows/DebugWindow.h"

#include <functional>
#include <memory>
#include <string>

namespace fendrel::win32 {

// The main window. It keeps its controls and the one MachineSettings in step both ways: control
// edits drive the model, and every real change of the model is shown in its control.
class MainWindow : public Window, public StartView, public MachineView {
public:
    // saveAdvice follows the message of a settings file that cannot be written (see SettingsFiles).
    MainWindow(Pictures& pictures, UserDialogs& dialogs, JobWatch& jobs, const std::string& saveAdvice = {});

    // The other windows are made after this one has been painted, or when it first needs one.
    void MakeOtherWindowsWith(std::function<void()> make);
    void AttachInfoWindows(DebugWindow& debug, AboutWindow& about);
    void AttachCreateDisk(CreateDiskDialog& createDisk);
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

    void ShowTitle(const std::string& title) override;
    void FillChoices(Field listField, ChoiceTables::Table entries) override;
    void ShowField(Field field) override;
    void ShowDerivedStates() override;

    bool LogsCommands() const override;
    DebugLog& Log() override;
    void ShowAccelerateHint(const std::string& hint) override;
    void Close() override;

private:
    void ShowCpuLabel();
    void NeedOtherWindows();

    void OnCommand(int id, int code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnControlColour(HDC dc, HWND control, int id) override;
    void OnListCommand(Field field, HWND list, int code);

    void AboutClicked();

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
    MachineActions actions_;
    std::unique_ptr<DiskTools> diskTools_; // made with the window, whose controls it uses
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
