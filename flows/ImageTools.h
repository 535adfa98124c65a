#pragma once

#include "flows/ConvertProgress.h"
#include "flows/UserDialogs.h"
#include "jobs/DebugLog.h"
#include "jobs/JobWatch.h"
#include "machine/HostConventions.h"
#include "machine/MachineSettings.h"

#include <string>

namespace fendrel {

// What the image tools need of the window that shows them.
class ImageToolsView {
public:
    virtual ~ImageToolsView() = default;

    virtual std::string ConvertInput() const = 0;
    virtual void SetConvertInput(const std::string& path) = 0;
    virtual std::string ConvertOutput() const = 0;
    virtual void SetConvertOutput(const std::string& path) = 0;
    virtual std::string ImageToResize() const = 0;
    virtual void SetImageToResize(const std::string& path) = 0;
    virtual std::string ResizeAmount() const = 0;
    virtual void SetResizeAmount(int amount) = 0;
    virtual std::string ResizeUnit() const = 0; // "MB" or "GB"
    virtual void SetResizeUnit(const std::string& unit) = 0;
    // Whether the user asked for the debug log: the commands and their outcomes go there then.
    virtual bool LogsCommands() const = 0;
    // The conversions' progress bar; running is 0 when it goes away.
    virtual void ShowConversions(int running, int meanPercent) = 0;
    // Opens Create Disk on the emulator folder and waits until it closes; the image it created to
    // be loaded, or an empty text.
    virtual std::string OpenCreateDisk(const std::string& emulatorFolder) = 0;
};

// The image tools of the main window: Create Disk, convert, resize and Load Image. Paths the
// machine takes go to the settings, which the window shows.
class ImageTools {
public:
    ImageTools(ImageToolsView& view, MachineSettings& settings, UserDialogs& dialogs, DebugLog& debugLog,
               JobWatch& jobs, HostConventions host = HostConventions::Native());

    void CreateDisk();
    void BrowseConvertInput();
    void BrowseConvertOutput();
    void Convert();
    void BrowseImageToResize();
    void SwitchResizeUnit();
    void Resize();
    void LoadImageToResize();

private:
    ProgramJob& StartJob(const CommandLine& command, JobTask task);
    void ReportOutcome(const JobOutcome& outcome, const std::string& doneMessage);

    ImageToolsView& view_;
    MachineSettings& settings_;
    UserDialogs& dialogs_;
    DebugLog& debugLog_;
    JobWatch& jobs_;
    HostConventions host_;
    ConvertProgress convertProgress_;
};

} // namespace fendrel
