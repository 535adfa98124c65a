#pragma once

namespace fendrel {

// Whether Windows' own hypervisor can run a machine for the emulator (QEMU's WHPX accelerator).
enum class HypervisorPlatform {
    Usable,
    NotTurnedOn,      // its library is not on the system: the Windows feature is off
    NoVirtualisation, // it is turned on, but no hypervisor runs
    NotAnswered,      // it could not be asked, or gave no answer
};

} // namespace fendrel
