#pragma once

#include "flows/UserDialogs.h"
#include "jobs/DebugLog.h"
#include "jobs/JobWatch.h"
#include "machine/HostConventions.h"
#include "machine/Launch.h"
#include "machine/MachineSettings.h"
#include "settings/SettingsFiles.h"

#include <chrono>
#include <string>

namespace fendrel {

// What the main window's own buttons need of the window, besides the settings it shows.
class MachineView {
public:
    virtual ~MachineView() = default;

    // Whether the user asked for the debug log: launched lines and their outcomes go there then.
    virtual bool LogsCommands() const = 0;
    // The debug window; it may be made only when first asked for.
    virtual DebugLog& Log() = 0;
    virtual void SwitchIndicatorOff() = 0;
    virtual void ShowAccelerateHint(const std::string& hint) = 0;
    virtual void Close() = 0;
};

// The main window's machine buttons: Launch, Save Config, Defaults, Exit and the one that clears
// the extra options, and the settings restored as the window is made.
class MachineActions {
public:
    // An emulator that fails this soon after its start is shown as a failed launch; one that runs
    // longer is left alone.
    static constexpr std::chrono::seconds EmulatorStartWatch{10};

    MachineActions(MachineView& view, MachineSettings& settings, SettingsFiles& files, UserDialogs& dialogs,
                   JobWatch& jobs, HostConventions host = HostConventions::Native());

    void RestoreSettings();
    void Launch();
    void SaveConfig();
    void Defaults();
    // Exit closes the window once AgreeToClose lets it; the close box asks whether it may close.
    void Exit();
    bool MayCloseByCloseBox();
    void ClearExtraOptions();

    // The "Accelerate" box's hint as the host's accelerator stands now.
    std::string AccelerateHint() const;

private:
    // What the host says of its accelerator now: why it cannot be had (empty when it can, or when
    // that is not known), and the line for the debug log.
    struct AcceleratorCheck {
        std::string reason;
        std::string echo;
    };
    AcceleratorCheck CheckAccelerator() const;
    void CheckAcceleration(bool echo);
    void StartEmulator(const LaunchDecision& launch, bool echo, const std::string& controlSocket);

    MachineView& view_;
    MachineSettings& settings_;
    SettingsFiles& files_;
    UserDialogs& dialogs_;
    JobWatch& jobs_;
    HostConventions host_;
    bool accelerationReasonShown_ = false; // once per run
};

} // namespace fendrel
