#pragma once

#include "flows/DriveSlots.h"
#include "flows/ImageTools.h"
#include "win32/disktools/CreateDiskDialog.h"

#include <windows.h>

#include <functional>

namespace fendrel::win32 {

// Wires the main window's image tools and drive slots to their flows, ImageTools and DriveSlots;
// changes of the machine's paths and folder go through the settings, which the window shows.
class DiskTools : private ImageToolsView {
public:
    // The Create Disk dialog is asked for only when it opens, as it is made after the window shows.
    DiskTools(HWND window, MachineSettings& settings, UserDialogs& dialogs, DebugLog& debugLog, JobWatch& jobs,
              std::function<CreateDiskDialog&()> createDisk);

    // A command from one of the tools' controls is handled here: false when the control is none of theirs.
    bool OnCommand(int id, int code);

private:
    HWND Control(int id) const { return GetDlgItem(window_, id); }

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

    HWND window_;
    std::function<CreateDiskDialog&()> createDisk_;
    ImageTools imageTools_;
    DriveSlots driveSlots_;
};

} // namespace fendrel::win32
