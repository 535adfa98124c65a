#pragma once

#include "flows/UserDialogs.h"
#include "machine/MachineSettings.h"

namespace fendrel {

// The main window's drive and CD slots and its emulator folder browse: each picks or empties a
// path of the machine; the window shows the settings.
class DriveSlots {
public:
    DriveSlots(MachineSettings& settings, UserDialogs& dialogs) : settings_(settings), dialogs_(dialogs) {}

    void AttachDrive();
    void DisconnectDrive();
    void LoadCd();
    void RemoveCd();
    void BrowseEmulatorFolder();

private:
    MachineSettings& settings_;
    UserDialogs& dialogs_;
};

} // namespace fendrel
