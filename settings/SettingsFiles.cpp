#include "SettingsFiles.h"

#include "LineStore.h"
#include "PositionNumber.h"
#include "ProfileLines.h"
#include "SelectionCode.h"

#include <filesystem>
#include <optional>
#include <vector>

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

// Without config.ini (a first start) every line reads as empty, so the switches come back off.
// A line missing from an existing file reads as nothing: its field keeps the value it has.
std::optional<std::string> ConfigLine(int lineNumber)
{
    if (!IsFile(ConfigFile))
        return std::string();
    return LineStore::ReadPresentLine(ConfigFile, lineNumber);
}

// Six-line files from older versions hold "EOF" where the seven-line form keeps the USB flag.
std::optional<std::string> UsbFlagLine()
{
    const auto line6 = ConfigLine(6);
    return line6 == "EOF" ? ConfigLine(5) : line6;
}

// The lines after the selection code; our writer leaves no empty line among them.
std::vector<std::string> ProfileLinesAfterCode()
{
    std::vector<std::string> lines;
    for (int lineNumber = 2; lineNumber <= 1 + MaxProfileLines; ++lineNumber) {
        std::string line = LineStore::ReadLine(ProfileFile, lineNumber);
        if (line.empty())
            break;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

SettingsFiles::SettingsFiles(MachineSettings& settings, SettingsWindow& window, const HostConventions& host)
    : settings_(settings),
      window_(window),
      host_(host)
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
    if (const auto folder = ConfigLine(4))
        settings_.SetEmulatorFolder(*folder);
}

void SettingsFiles::LoadMachine()
{
    const ProfileLines profile = ParseProfileLines(ProfileLinesAfterCode());
    if (const auto indexes = ParseSelectionCode(LineStore::ReadLine(ProfileFile, 1))) {
        for (std::size_t position = 0; position < ListFields.size(); ++position)
            settings_.Pick(ListFields[position].field, (*indexes)[position]);
        // The code says -1 for a typed text; the text itself follows on the later lines.
        for (const auto& [list, text] : profile.TypedTexts)
            if (settings_.Choice(list).Index == -1)
                settings_.Type(list, text);
    }
    settings_.SetAccelerate(profile.Accelerate);
    settings_.SetHardDiskImage(LineStore::ReadLine(HardDiskFile, 1));
    settings_.SetCdImage(LineStore::ReadLine(CdromFile, 1));
    if (const auto flag = ConfigLine(3))
        settings_.SetUse64Bit(flag->starts_with('1'));
    if (const auto flag = UsbFlagLine())
        settings_.SetUsbMouse(flag->starts_with('1'));
}

void SettingsFiles::SaveMachine() const
{
    LineStore::SaveProfile(ProfileFile, BuildSelectionCode(settings_) + BuildProfileLines(settings_),
                           settings_.HardDiskImage(), settings_.CdImage());
}

// Always the seven-line form: the folder is followed by an empty line, so line 6 holds the USB flag.
void SettingsFiles::SaveConfigFile() const
{
    LineStore::WriteSixLines(ConfigFile,
                             {std::to_string(window_.Top()), std::to_string(window_.Left()), Flag(settings_.Use64Bit()),
                              settings_.EmulatorFolder() + "\r\n", Flag(settings_.UsbMouse()), "EOF"});
}

void SettingsFiles::SetDefaults()
{
    for (const ListField& list : ListFields)
        settings_.Pick(list.field, 1);
    settings_.SetHardDiskImage("*.qcow2");
    settings_.SetCdImage("");
    settings_.SetAccelerate(false);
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
