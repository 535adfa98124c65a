#pragma once

#include "machine/HostConventions.h"
#include "machine/MachineSettings.h"

#include <string>

namespace fendrel {

// What the settings files need of the main window: its place and its change indicator.
class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;
    virtual int Top() const = 0;
    virtual int Left() const = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetLeft(int left) = 0;
    // Whether the window's title bar, its top-left corner put here, would lie on some screen
    // where the user can take hold of it.
    virtual bool TitleBarInReachAt(int top, int left) const = 0;
    virtual void StopIndicatorTimer() = 0; // timer stopped, picture left as it is
    virtual void SwitchIndicatorOff() = 0; // timer stopped, picture hidden
};

// The four settings files in the current working folder, read and written through Dovrak. A file
// that cannot be written raises LineStore::SaveError, its text followed by saveAdvice: how the user
// could have the settings kept elsewhere (empty when there is no such way).
class SettingsFiles {
public:
    SettingsFiles(MachineSettings& settings, SettingsWindow& window,
                  const HostConventions& host = HostConventions::Native(), std::string saveAdvice = {});

    void ApplyPosition();
    void LoadMachine();
    void SaveMachine();
    void SaveConfigFile() const;
    void SetDefaults();

    // The file side of the window's handlers.
    void RestoreAtStartup(); // at start: ApplyPosition, LoadMachine, stop the indicator's timer
    void SaveConfig();       // Save Config: SaveMachine, indicator off, SaveConfigFile
    void Exit() const;       // Exit: SaveConfigFile

    // Whether SaveMachine would write other than what it last wrote, or start-up restored.
    bool MachineUnsaved() const;

private:
    struct MachineProfile {
        std::string codeAndLines;
        std::string hardDisk;
        std::string cdrom;
        bool operator==(const MachineProfile&) const = default;
    };
    void ApplyConfigPlace(); // the window's place and the emulator folder from config.ini
    MachineProfile ProfileToWrite() const;
    template <typename Write>
    void Saving(Write write) const;

    MachineSettings& settings_;
    SettingsWindow& window_;
    HostConventions host_;
    std::string saveAdvice_;
    MachineProfile lastSaved_;
};

} // namespace fendrel
