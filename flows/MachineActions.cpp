/*
 * Carries out the main window's machine buttons by passing work between the settings, the settings
 * files, the dialogs and the job watch. A launch goes from LaunchMachine's decision through an
 * optional accelerator check to StartEmulator, which starts the process and hangs callbacks on its
 * job. One control socket path, chosen before the command line is built, links that line, the
 * later KVM question and the removal of the socket. An empty path means that the emulator is not
 * asked.
 */
#include "flows/MachineActions.h"

#include "flows/ReportErrors.h"
#include "flows/WindowClosing.h"
#include "machine/Acceleration.h"
#include "machine/Launch.h"
#include "machine/TerminalRequest.h"
#include "platform/EmulatorControl.h"
#include "platform/ProgramInfo.h"

namespace fendrel {

namespace {

// The control socket answers in milliseconds; a stuck emulator holds the window no longer.
constexpr std::chrono::milliseconds ControlSocketAnswerLimit{1500};

} // namespace

MachineActions::MachineActions(MachineView& view, MachineSettings& settings, SettingsFiles& files, UserDialogs& dialogs,
                               JobWatch& jobs, HostConventions host)
    : view_(view),
      settings_(settings),
      files_(files),
      dialogs_(dialogs),
      jobs_(jobs),
      host_(std::move(host))
{
}

void MachineActions::RestoreSettings()
{
    ReportErrors(dialogs_, [this] { files_.RestoreAtStartup(); });
}

void MachineActions::Launch()
{
    const bool echo = view_.LogsCommands();
    // The emulator is asked about KVM only when acceleration is on and the host checks the KVM
    // device. When no socket path can be had, the text stays empty and the launch goes on without
    // the question.
    const bool askEmulator = settings_.Accelerate() && ChecksKvmDevice(host_);
    const std::string controlSocket = askEmulator ? platform::NewControlSocketPath().value_or("") : "";
    const LaunchDecision decision = LaunchMachine(settings_, platform::FileExists, host_, controlSocket);
    // A refusal ends here, before the indicator, the hint or a process is touched.
    if (decision.Refused()) {
        dialogs_.Message(decision.refusal);
        return;
    }
    view_.SwitchIndicatorOff();
    if (settings_.Accelerate())
        CheckAcceleration(echo);
    if (echo)
        view_.Log().print(decision.line.Render());
    ReportErrors(dialogs_, [&] { StartEmulator(decision, echo, controlSocket); });
}

std::string MachineActions::AccelerateHint() const { return fendrel::AccelerateHint(host_, CheckAccelerator().reason); }

MachineActions::AcceleratorCheck MachineActions::CheckAccelerator() const
{
    // A host that asks the hypervisor platform gets its answer from there alone, and the KVM
    // device is not looked at.
    if (AsksHypervisorPlatform(host_)) {
        const HypervisorPlatform answer = jobs_.Runner().AskHypervisorPlatform();
        return {WhpxUnavailableReason(answer), WhpxCheckEcho(answer)};
    }
    const int deviceError = platform::DeviceAccessError(jobs_.Runner().kvmDevice);
    return {KvmUnavailableReason(deviceError), KvmCheckEcho(deviceError)};
}

// The launch goes on either way: the emulator falls back to its software emulator by itself.
void MachineActions::CheckAcceleration(bool echo)
{
    const AcceleratorCheck check = CheckAccelerator();
    view_.ShowAccelerateHint(fendrel::AccelerateHint(host_, check.reason));
    // The hint is renewed at each accelerated launch, but the box with the reason comes up once,
    // even if the reason changes later.
    if (!check.reason.empty() && !accelerationReasonShown_) {
        accelerationReasonShown_ = true;
        dialogs_.Message(check.reason);
    }
    if (echo)
        view_.Log().print(check.echo);
}

// A start that fails at once is the commonest trouble with an emulator, and it would go unseen:
// its own words and the line it was given are shown then.
void MachineActions::StartEmulator(const LaunchDecision& launch, bool echo, const std::string& controlSocket)
{
    const CommandLine& commandLine = launch.line;
    ProgramJob& job = AsksForTerminal(commandLine.Arguments())
                          ? jobs_.StartInTerminal(settings_.EmulatorFolder(), commandLine)
                          : jobs_.Start(settings_.EmulatorFolder(), commandLine);
    // Several emulators may run side by side: each outcome says which launch it is.
    job.NameInOutcome(launch.bootImage.empty() ? "process " + std::to_string(job.ProcessId())
                                               : FileNameOf(launch.bootImage));
    job.WatchFor(EmulatorStartWatch);
    if (echo)
        job.EchoOutcomeTo(view_.Log());
    if (!controlSocket.empty()) {
        // The callback holds its own copy of the socket path, which was a local of Launch. The KVM
        // question comes before the removal is arranged, because it needs the socket; a missing
        // answer is passed on to AccelerationOutcome as it is.
        job.NoteWhenLeftRunning([controlSocket] {
            const std::optional<bool> kvmEnabled = platform::QueryKvmEnabled(controlSocket, ControlSocketAnswerLimit);
            platform::RemoveSocketWhenEmulatorEnds(controlSocket);
            return AccelerationOutcome(kvmEnabled);
        });
    }
    // The line is rendered now because the launch decision belongs to the caller and does not
    // outlive the call. The callback keeps this, so the object must still exist when the job ends.
    job.Ended = [this, controlSocket, line = commandLine.Render()](const JobOutcome& outcome) {
        if (!controlSocket.empty())
            platform::RemoveSocketWhenEmulatorEnds(controlSocket);
        if (!outcome.Succeeded())
            dialogs_.Error(outcome.FailureText() + "\n\nCommand line: " + line);
    };
}

void MachineActions::SaveConfig()
{
    ReportErrors(dialogs_, [this] { files_.SaveConfig(); });
}

void MachineActions::Defaults() { files_.SetDefaults(); }

void MachineActions::Exit()
{
    if (AgreeToClose(CloseRequest::Exit, dialogs_, jobs_, files_))
        view_.Close();
}

bool MachineActions::MayCloseByCloseBox() { return AgreeToClose(CloseRequest::CloseBox, dialogs_, jobs_, files_); }

void MachineActions::ClearExtraOptions() { settings_.SetExtraOptions(""); }

} // namespace fendrel
