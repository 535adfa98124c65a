#pragma once

#include "machine/HostConventions.h"
#include "machine/HypervisorPlatform.h"

#include <optional>
#include <string>

namespace fendrel {

// "-accel kvm -accel tcg" ("-accel whpx ..." on Windows): the host's hardware accelerator
// first, and the software emulator that QEMU falls back on by itself when that cannot start.
std::string AcceleratorOptions(const HostConventions& host);

// KVM is checked before the start by its device, WHPX by asking the Windows Hypervisor Platform.
bool ChecksKvmDevice(const HostConventions& host);
bool AsksHypervisorPlatform(const HostConventions& host);

// Why the launch will run without KVM, from the error of opening its device for reading and
// writing (0: it can be opened, and there is no reason).
std::string KvmUnavailableReason(int deviceError);

// Why the launch will run without WHPX, from the platform's answer; none when it can be used, or
// when the platform did not say.
std::string WhpxUnavailableReason(HypervisorPlatform answer);

// The "Accelerate" box's hint: what it does, and the reason when acceleration cannot be had.
std::string AccelerateHint(const HostConventions& host, const std::string& unavailableReason);

// The checks as the debug log shows them.
std::string KvmCheckEcho(int deviceError);
std::string WhpxCheckEcho(HypervisorPlatform answer);

// Ends the outcome line of an accelerated launch: what the running emulator said of KVM, or
// that it did not answer.
std::string AccelerationOutcome(std::optional<bool> kvmEnabled);

} // namespace fendrel
