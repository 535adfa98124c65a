#include "SettingsFiles.h"

#include "LineStore.h"
#include "PositionNumber.h"
#include "SelectionCode.h"

#include <filesystem>

namespace fendrel {

namespace {

const std::string ConfigFile = "config.ini";
const std::string ProfileFile = "machine0.ini";
const std::string HardDiskFile = "HDD.ini";
const std::string CdromFile = "CDROM.ini";

const char* Flag(bool on) { return on ? "1" : "0"; }

bool IsFile(const std::string& name)
{
    std::error_code error;
    return std::filesystem::is_regular_file(name, error);
}

// Six-line files from older versions hold "EOF" where the seven-line form keeps the USB flag.
std::string UsbFlagLine()
{
    const std::string line6 = LineStore::ReadLine(ConfigFile, 6);
    return line6 == "EOF" ? LineStore::ReadLine(ConfigFile, 5) : line6;
}

} // namespace

SettingsFiles::SettingsFiles(MachineSettings& settings, SettingsWindow& window, const HostConventions& host)
    : settings_(settings), window_(window), host_(host)
{
}

void SettingsFiles::ApplyPosition()
{
    if (!IsFile(ConfigFile) || !IsFile(ProfileFile)) {
        SetDefaults();
        SaveMachine();
        return;
    }
    const auto top = PickDigits(LineStore::ReadLine(ConfigFile, 1));
    const auto left = PickDigits(LineStore::ReadLine(ConfigFile, 2));
    // A place off every screen (a lost minus sign, a monitor since unplugged) would leave the
    // window out of reach: it then keeps its start-up place.
    if (window_.TitleBarInReachAt(top.value_or(window_.Top()), left.value_or(window_.Left()))) {
        if (top)
            window_.SetTop(*top);
        if (left)
            window_.SetLeft(*left);
    }
    settings_.SetEmulatorFolder(LineStore::ReadLine(ConfigFile, 4));
}

void SettingsFiles::LoadMachine()
{
    if (const auto indexes = ParseSelectionCode(LineStore::ReadLine(ProfileFile, 1))) {
        settings_.Pick(Field::CpuModel, indexes->CpuModel);
        settings_.Pick(Field::VideoCard, indexes->VideoCard);
        settings_.Pick(Field::VideoMemory, indexes->VideoMemory);
        settings_.Pick(Field::SoundCard, indexes->SoundCard);
        settings_.Pick(Field::SystemMemory, indexes->SystemMemory);
    }
    settings_.SetHardDiskImage(LineStore::ReadLine(HardDiskFile, 1));
    settings_.SetCdImage(LineStore::ReadLine(CdromFile, 1));
    settings_.SetUse64Bit(LineStore::ReadLine(ConfigFile, 3).starts_with('1'));
    settings_.SetUsbMouse(UsbFlagLine().starts_with('1'));
}

void SettingsFiles::SaveMachine() const
{
    LineStore::SaveProfile(ProfileFile, BuildSelectionCode(settings_), settings_.HardDiskImage(), settings_.CdImage());
}

// Always the seven-line form: the folder is followed by an empty line, so line 6 holds the USB flag.
void SettingsFiles::SaveConfigFile() const
{
    LineStore::WriteSixLines(ConfigFile, {std::to_string(window_.Top()), std::to_string(window_.Left()),
                                          Flag(settings_.Use64Bit()), settings_.EmulatorFolder() + "\r\n",
                                          Flag(settings_.UsbMouse()), "EOF"});
}

void SettingsFiles::SetDefaults()
{
    for (const Field list : {Field::VideoCard, Field::VideoMemory, Field::SoundCard, Field::SystemMemory, Field::CpuModel})
        settings_.Pick(list, 1);
    settings_.SetHardDiskImage("*.qcow2");
    settings_.SetCdImage("");
    window_.SwitchIndicatorOff();
    settings_.SetEmulatorFolder(host_.DefaultEmulatorFolder);
}

void SettingsFiles::RestoreAtStartup()
{
    ApplyPosition();
    LoadMachine();
    window_.StopIndicatorTimer();
}

void SettingsFiles::SaveConfig()
{
    SaveMachine();
    window_.SwitchIndicatorOff();
    SaveConfigFile();
}

void SettingsFiles::Exit() const { SaveConfigFile(); }

} // namespace fendrel
