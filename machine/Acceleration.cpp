#include "machine/Acceleration.h"

#include <cerrno>

namespace fendrel {

std::string AcceleratorOptions(const HostConventions& host) { return "-accel " + host.Accelerator + " -accel tcg"; }

bool ChecksKvmDevice(const HostConventions& host) { return host.Accelerator == "kvm"; }

std::string KvmUnavailableReason(int deviceError)
{
    if (deviceError == 0)
        return {};
    if (deviceError == ENOENT || deviceError == ENOTDIR)
        return "KVM is not available on this computer (no /dev/kvm): the CPU's virtualisation may be off in the "
               "firmware, or the kvm module is not loaded. The machine starts without acceleration.";
    return "You may not use KVM (/dev/kvm: permission denied). Add yourself to the group that owns it (usually "
           "'kvm') and log in again. The machine starts without acceleration.";
}

std::string AccelerateHint(const HostConventions& host, int deviceError)
{
    if (!ChecksKvmDevice(host))
        return "Run the machine with the processor's hardware virtualisation (WHPX), many times faster. Where "
               "Windows does not offer it, QEMU falls back to software emulation by itself.";
    const std::string does = "Run the machine with the processor's hardware virtualisation (KVM), many times faster.";
    const std::string reason = KvmUnavailableReason(deviceError);
    return reason.empty() ? does : does + "\n\n" + reason;
}

std::string KvmCheckEcho(int deviceError)
{
    const std::string reason = KvmUnavailableReason(deviceError);
    return "Accelerate: " + (reason.empty() ? std::string("KVM can be used (/dev/kvm).") : reason);
}

std::string AccelerationOutcome(std::optional<bool> kvmEnabled)
{
    if (!kvmEnabled)
        return "; whether KVM acceleration is in effect is not known: the emulator did not answer";
    return *kvmEnabled ? "; KVM acceleration in effect"
                       : "; KVM acceleration not in effect: running under TCG, the software emulator";
}

} // namespace fendrel
