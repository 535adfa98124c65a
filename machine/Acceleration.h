#pragma once

#include "machine/HostConventions.h"

#include <optional>
#include <string>

namespace fendrel {

// "-accel kvm -accel tcg" ("-accel whpx ..." on Windows): the host's hardware accelerator
// first, and the software emulator that QEMU falls back on by itself when that cannot start.
std::string AcceleratorOptions(const HostConventions& host);

// Only KVM can be checked before the start, by its device; WHPX needs the Windows feature list.
bool ChecksKvmDevice(const HostConventions& host);

// Why the launch will run without KVM, from the error of opening its device for reading and
// writing (0: it can be opened, and there is no reason).
std::string KvmUnavailableReason(int deviceError);

// The "Accelerate" box's hint: what it does, and the reason when acceleration cannot be had.
std::string AccelerateHint(const HostConventions& host, int deviceError);

// The device check as the debug log shows it.
std::string KvmCheckEcho(int deviceError);

// Ends the outcome line of an accelerated launch: what the running emulator said of KVM, or
// that it did not answer.
std::string AccelerationOutcome(std::optional<bool> kvmEnabled);

} // namespace fendrel
