/*
 * Builds the accelerator arguments and the texts that tell the user whether hardware acceleration
 * can be had. KVM is judged by an errno value and WHPX by the platform's answer, both obtained by
 * the caller, since nothing here probes the host. An empty reason is the shared sign that there is
 * nothing to report, and the hint and the check echoes build on it.
 */
#include "machine/Acceleration.h"

#include <cerrno>

namespace fendrel {

namespace {

// Begins with a blank because it is joined directly to the full stop of a reason.
const std::string StartsWithout = " The machine starts without acceleration.";

} // namespace

std::string AcceleratorOptions(const HostConventions& host) { return "-accel " + host.accelerator + " -accel tcg"; }

// The spelling has to match the accelerator set in HostConventions; a different one there would
// turn this check off without an error.
bool ChecksKvmDevice(const HostConventions& host) { return host.accelerator == "kvm"; }

bool AsksHypervisorPlatform(const HostConventions& host) { return host.accelerator == "whpx"; }

std::string KvmUnavailableReason(int deviceError)
{
    if (deviceError == 0)
        return {};
    if (deviceError == ENOENT || deviceError == ENOTDIR)
        return "KVM is not available on this computer (no /dev/kvm): the CPU's virtualisation may be off in the "
               "firmware, or the kvm module is not loaded." +
               StartsWithout;
    return "You may not use KVM (/dev/kvm: permission denied). Add yourself to the group that owns it (usually "
           "'kvm') and log in again." +
           StartsWithout;
}

std::string WhpxUnavailableReason(HypervisorPlatform answer)
{
    using enum HypervisorPlatform;
    switch (answer) {
    case NotTurnedOn:
        return "WHPX cannot be used because the Windows Hypervisor Platform is not turned on: Windows Features "
               "→ Windows Hypervisor Platform, then restart." +
               StartsWithout;
    case NoVirtualisation:
        return "WHPX cannot be used because virtualisation is off in the firmware, or the processor lacks it." +
               StartsWithout;
    case Usable:
    // No answer gives no reason, since an unknown state should not be told as a missing feature.
    // WhpxCheckEcho therefore handles NotAnswered itself and does not take the empty reason for
    // "can be used".
    case NotAnswered: break;
    }
    return {};
}

std::string AccelerateHint(const HostConventions& host, const std::string& unavailableReason)
{
    const std::string does = "Run the machine with the processor's hardware virtualisation (" +
                             std::string(ChecksKvmDevice(host) ? "KVM" : "WHPX") + "), many times faster.";
    return unavailableReason.empty() ? does : does + "\n\n" + unavailableReason;
}

std::string KvmCheckEcho(int deviceError)
{
    const std::string reason = KvmUnavailableReason(deviceError);
    return "Accelerate: " + (reason.empty() ? std::string("KVM can be used (/dev/kvm).") : reason);
}

std::string WhpxCheckEcho(HypervisorPlatform answer)
{
    switch (answer) {
    case HypervisorPlatform::Usable: return "Accelerate: WHPX can be used (Windows Hypervisor Platform).";
    case HypervisorPlatform::NotAnswered:
        return "Accelerate: the Windows Hypervisor Platform could not be asked; QEMU falls back to software "
               "emulation by itself where WHPX cannot start.";
    // NotTurnedOn and NoVirtualisation come here, and both have a reason. A value without one
    // would leave only the bare "Accelerate: ".
    default: return "Accelerate: " + WhpxUnavailableReason(answer);
    }
}

std::string AccelerationOutcome(std::optional<bool> kvmEnabled)
{
    // Tests whether there is an answer at all; an answer of false goes on to the TCG text below.
    // The texts open with "; " because they continue a line already begun.
    if (!kvmEnabled)
        return "; whether KVM acceleration is in effect is not known: the emulator did not answer";
    return *kvmEnabled ? "; KVM acceleration in effect"
                       : "; KVM acceleration not in effect: running under TCG, the software emulator";
}

} // namespace fendrel
