#include "flows/DriveSlots.h"

#include "flows/DialogFilters.h"

namespace fendrel {

// A cancelled file dialog reports no file; the slot keeps what it has.
void DriveSlots::AttachDrive()
{
    const std::string image = dialogs_.OpenFile(DialogFilters::AllFiles);
    if (!image.empty())
        settings_.SetHardDiskImage(image);
}

void DriveSlots::DisconnectDrive() { settings_.SetHardDiskImage(""); }

void DriveSlots::LoadCd()
{
    const std::string image = dialogs_.OpenFile(DialogFilters::WithAllFiles(DialogFilters::CdImages));
    if (!image.empty())
        settings_.SetCdImage(image);
}

void DriveSlots::RemoveCd() { settings_.SetCdImage(""); }

void DriveSlots::BrowseEmulatorFolder()
{
    // A cancelled folder dialog reports no folder; the machine keeps the one it has.
    const std::string folder = dialogs_.ChooseFolder();
    if (!folder.empty())
        settings_.SetEmulatorFolder(folder);
}

} // namespace fendrel
