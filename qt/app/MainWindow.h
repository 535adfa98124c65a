#pragma once

#include "flows/MachineActions.h"
#include "flows/StartUp.h"
#include "flows/UserDialogs.h"
#include "jobs/DebugLog.h"
#include "machine/MachineSettings.h"
#include "qt/app/ChangeIndicator.h"
#include "qt/app/MainWindowControls.h"

#include <QWidget>

class QDialog;

namespace fendrel {

// The main window `Form1`. It keeps its controls and the one MachineSettings in step both ways:
// control edits drive the model, and every real change of the model is shown in its control.
class MainWindow : public QWidget, public StartView, public MachineView {
    Q_OBJECT
public:
    MainWindow(UserDialogs& dialogs, JobWatch& jobs, const std::string& saveAdvice = {}, QWidget* parent = nullptr);

    // The information windows are made after the main window; they are handed over before it is
    // shown.
    void AttachInfoWindows(DebugLog& debugLog, QDialog& about);

    MachineSettings& Settings() { return settings_; }
    const DiskToolsControls& DiskToolControls() const { return c_.tools; }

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

public slots:
    void BlinkIndicator();
    void PointerClicked();
    void AboutClicked();
    void LaunchClicked();
    void SaveConfigClicked();
    void DefaultsClicked();
    void ExitClicked();
    void ClearOptionsClicked(); // the extra options' clear button

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectControls();
    QComboBox& ListOf(Field listField) const;

    MachineSettings settings_;
    SettingsFiles files_;
    UserDialogs& dialogs_;
    DebugLog* debugLog_ = nullptr;
    QDialog* about_ = nullptr;
    MainWindowControls c_;
    ChangeIndicator indicator_;
    MachineActions actions_;
    bool closeAgreed_ = false; // by Exit, which asks before it closes
};

} // namespace fendrel
