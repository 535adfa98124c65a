#pragma once

#include "flows/UserDialogs.h"
#include "machine/HostConventions.h"
#include "machine/MachineSettings.h"

namespace fendrel {

// The main window's drive and CD slots and its emulator folder browse: each picks or empties a
// path of the machine; the window shows the settings.
class DriveSlots {
public:
    DriveSlots(MachineSettings& settings, UserDialogs& dialogs, HostConventions host = HostConventions::Native())
        : settings_(settings),
          dialogs_(dialogs),
          host_(std::move(host))
    {
    }

    void AttachDrive();
    void DisconnectDrive();
    void LoadCd();
    void RemoveCd();
    void BrowseEmulatorFolder();

private:
    MachineSettings& settings_;
    UserDialogs& dialogs_;
    HostConventions host_;
};

} // namespace fendrel
