#include "flows/DriveSlots.h"

#include "flows/DialogFilters.h"
#include "platform/ProgramInfo.h"

namespace fendrel {

namespace {

// The folder above, without the separator between them but with a root's own ("/", "C:\");
// nothing above a root or a bare name.
std::string ParentFolder(const std::string& folder, const std::string& separators)
{
    const auto end = folder.find_last_not_of(separators);
    if (end == std::string::npos)
        return {};
    const auto cut = folder.find_last_of(separators, end);
    if (cut == std::string::npos)
        return {};
    const auto kept = folder.find_last_not_of(separators, cut);
    return kept == std::string::npos || folder[kept] == ':' ? folder.substr(0, cut + 1) : folder.substr(0, kept + 1);
}

// The folder itself, or where it is gone, the nearest one above it that is there; nothing when
// none is, so that the dialog opens where it would.
std::string NearestFolder(const std::string& folder, const std::string& separators)
{
    for (std::string at = folder; !at.empty(); at = ParentFolder(at, separators))
        if (platform::FolderExists(at))
            return at;
    return {};
}

} // namespace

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
    const std::string folder = dialogs_.ChooseFolder(NearestFolder(settings_.EmulatorFolder(), "/" + host_.separator));
    if (!folder.empty())
        settings_.SetEmulatorFolder(folder);
}

} // namespace fendrel
