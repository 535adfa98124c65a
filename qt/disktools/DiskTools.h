#pragma once

#include "flows/DriveSlots.h"
#include "flows/ImageTools.h"
#include "qt/disktools/DiskToolsControls.h"

#include <QObject>

namespace fendrel {

class CreateDiskDialog;

// Wires the main window's image tools and drive slots to their flows, ImageTools and DriveSlots;
// changes of the machine's paths and folder go through the settings, which the window shows.
class DiskTools : public QObject, private ImageToolsView {
    Q_OBJECT

public:
    DiskTools(const DiskToolsControls& controls, MachineSettings& settings, UserDialogs& dialogs, DebugLog& debugLog,
              CreateDiskDialog& createDisk, JobWatch& jobs, HostConventions host = HostConventions::Native());

private:
    std::string ConvertInput() const override;
    void SetConvertInput(const std::string& path) override;
    std::string ConvertOutput() const override;
    void SetConvertOutput(const std::string& path) override;
    std::string ImageToResize() const override;
    void SetImageToResize(const std::string& path) override;
    std::string ResizeAmount() const override;
    void SetResizeAmount(int amount) override;
    std::string ResizeUnit() const override;
    void SetResizeUnit(const std::string& unit) override;
    bool LogsCommands() const override;
    void ShowConversions(int running, int meanPercent) override;
    std::string OpenCreateDisk(const std::string& emulatorFolder) override;

    DiskToolsControls c_;
    CreateDiskDialog& createDisk_;
    ImageTools imageTools_;
    DriveSlots driveSlots_;
};

} // namespace fendrel
