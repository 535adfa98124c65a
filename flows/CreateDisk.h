#pragma once

#include "flows/UserDialogs.h"
#include "jobs/DebugLog.h"
#include "jobs/JobWatch.h"
#include "machine/HostConventions.h"

#include <string>

namespace fendrel {

// What Create Disk needs of its dialog.
class CreateDiskView {
public:
    virtual ~CreateDiskView() = default;

    virtual std::string ImagePath() const = 0;
    virtual void SetImagePath(const std::string& path) = 0;
    virtual std::string SizeMegabytes() const = 0;
    virtual std::string ImageType() const = 0;
    virtual bool LoadsCreatedImage() const = 0;
    virtual void SetLoadsCreatedImage(bool loads) = 0;
    virtual void EnableCreate() = 0;
    // Until the job has ended, with the dialog busy and closed to input meanwhile.
    virtual JobOutcome AwaitEnd(ProgramJob& job) = 0;
    virtual void Close(bool created) = 0;
};

// Create Disk: names a new image, picks its size and type and has qemu-img create it. Made once
// and reused; only the name and whether this opening created an image start afresh.
class CreateDisk {
public:
    CreateDisk(CreateDiskView& view, UserDialogs& dialogs, DebugLog& debugLog, JobWatch& jobs,
               HostConventions host = HostConventions::Native());

    // The folder whose qemu-img the next opening uses; handed over before each opening.
    void SetEmulatorFolder(const std::string& folder) { emulatorFolder_ = folder; }
    void Opened();
    void BrowseName();
    void TypeChanged(const std::string& type);
    void Create();
    void Cancel();

    // After an opening: the created image's path when "Load" is ticked, unticking "Load";
    // an empty text when this opening created no image or "Load" is not ticked.
    std::string TakeImageToLoad();

private:
    CreateDiskView& view_;
    UserDialogs& dialogs_;
    DebugLog& debugLog_;
    JobWatch& jobs_;
    HostConventions host_;
    std::string emulatorFolder_;
    std::string chosenName_; // the save dialog's file name after the last browse
    bool created_ = false;   // qemu-img made the image at this opening
};

} // namespace fendrel
