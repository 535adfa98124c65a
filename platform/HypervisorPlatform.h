#pragma once

// Whether Windows' own hypervisor can run a machine for the emulator (QEMU's WHPX accelerator).
namespace fendrel::platform {

enum class HypervisorPlatform {
    Usable,
    NotTurnedOn,      // its library is not on the system: the Windows feature is off
    NoVirtualisation, // it is turned on, but no hypervisor runs
    NotAnswered,      // it could not be asked, or gave no answer
};

// Asks the platform's library, loaded for the question and let go after it.
HypervisorPlatform AskHypervisorPlatform();

} // namespace fendrel::platform
