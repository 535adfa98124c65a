#pragma once

#include "AboutWindow.h"
#include "ChangeIndicator.h"
#include "CreateDiskDialog.h"
#include "DebugWindow.h"
#include "MachineSettings.h"
#include "SettingsFiles.h"
#include "UserDialogs.h"
#include "Window.h"

#include <functional>
#include <memory>
#include <string>

namespace fendrel::win32 {

// The main window. It keeps its controls and the one MachineSettings in step both ways: control
// edits drive the model, and every real change of the model is shown in its control.
class MainWindow : public Window, public SettingsWindow {
public:
    MainWindow(Pictures& pictures, UserDialogs& dialogs);

    // The other windows are made after this one has been painted, or when it first needs one.
    void MakeOtherWindowsWith(std::function<void()> make);
    void AttachWindows(DebugWindow& debug, AboutWindow& about, CreateDiskDialog& createDisk);
    void Show();

    int Top() const override;
    int Left() const override;
    void SetTop(int top) override;
    void SetLeft(int left) override;
    bool TitleBarInReachAt(int top, int left) const override;
    void StopIndicatorTimer() override;
    void SwitchIndicatorOff() override;

private:
    void BuildControls();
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

    void LaunchClicked();
    void StartEmulator(const std::string& commandLine);
    void SaveConfigClicked();
    void DefaultsClicked();
    void ExitClicked();
    void AboutClicked();

    MachineSettings settings_;
    SettingsFiles files_;
    UserDialogs& dialogs_;
    DebugWindow* debug_ = nullptr;
    AboutWindow* about_ = nullptr;
    CreateDiskDialog* createDisk_ = nullptr;
    std::function<void()> makeOtherWindows_;
    std::unique_ptr<ChangeIndicator> indicator_;
    bool showing_ = false; // a model change is being shown: the controls' echoes are not edits
    HBRUSH folderBackground_;
    HBRUSH fieldBackground_;
};

} // namespace fendrel::win32
