#include "settings/SettingsFiles.h"

#include "settings/ConfigLines.h"
#include "settings/LineStore.h"
#include "settings/PositionNumber.h"
#include "settings/ProfileLines.h"
#include "settings/SelectionCode.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace fendrel {

namespace {

const std::string ConfigFile = "config.ini";
const std::string ProfileFile = "machine0.ini";
const std::string HardDiskFile = "HDD.ini";
const std::string CdromFile = "CDROM.ini";

const std::string DefaultHardDisk = "*.qcow2";

const char* Flag(bool on) { return on ? "1" : "0"; }

bool IsFile(const std::string& name)
{
    std::error_code error;
    return std::filesystem::is_regular_file(name, error);
}

// Without config.ini (a first start) every line reads as its initial value, so the switches come
// back off. A line missing from an existing file reads as nothing: its field keeps the value it has.
std::optional<std::string> ReadConfig(ConfigValue value)
{
    const ConfigLine& line = ConfigLineOf(value);
    if (!IsFile(ConfigFile))
        return line.initial ? std::optional<std::string>(*line.initial) : std::nullopt;
    return LineStore::ReadPresentLine(ConfigFile, line.position);
}

// The six-line form of older versions holds the end marker where the seven-line form keeps the USB
// flag, and the flag one line earlier.
std::optional<std::string> ReadUsbFlag()
{
    const auto flag = ReadConfig(ConfigValue::UsbMouse);
    return flag == ConfigLineOf(ConfigValue::EndMarker).initial ? ReadConfig(ConfigValue::FormerUsbPlace) : flag;
}

std::string ConfigText(const ConfigLine& line, const MachineSettings& settings, const SettingsWindow& window)
{
    switch (line.value) {
    case ConfigValue::Top: return std::to_string(window.Top());
    case ConfigValue::Left: return std::to_string(window.Left());
    case ConfigValue::Use64Bit: return Flag(settings.Use64Bit());
    case ConfigValue::EmulatorFolder: return settings.EmulatorFolder();
    case ConfigValue::UsbMouse: return Flag(settings.UsbMouse());
    case ConfigValue::FormerUsbPlace:
    case ConfigValue::EndMarker: break;
    }
    return std::string(line.initial.value_or(""));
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

void PickDefaultLists(MachineSettings& settings)
{
    for (const ListField& list : ListFields)
        settings.Pick(list.field, 1);
}

} // namespace

SettingsFiles::SettingsFiles(MachineSettings& settings, SettingsWindow& window, const HostConventions& host,
                             std::string saveAdvice)
    : settings_(settings),
      window_(window),
      host_(host),
      saveAdvice_(std::move(saveAdvice))
{
}

// Only a folder without any of the machine's three files is a first start, whose default machine
// is saved; a machine brought along without config.ini, or with a file missing, is read as it is.
void SettingsFiles::ApplyPosition()
{
    const bool firstStart = !IsFile(ProfileFile) && !IsFile(HardDiskFile) && !IsFile(CdromFile);
    if (firstStart)
        SetDefaults();
    if (IsFile(ConfigFile))
        ApplyConfigPlace();
    if (firstStart)
        SaveMachine();
}

void SettingsFiles::ApplyConfigPlace()
{
    const auto top = PickDigits(LineStore::ReadLine(ConfigFile, ConfigLineOf(ConfigValue::Top).position));
    const auto left = PickDigits(LineStore::ReadLine(ConfigFile, ConfigLineOf(ConfigValue::Left).position));
    // A place off every screen (a lost minus sign, a monitor since unplugged) would leave the
    // window out of reach: it then keeps its start-up place.
    if (window_.TitleBarInReachAt(top.value_or(window_.Top()), left.value_or(window_.Left()))) {
        if (top)
            window_.SetTop(*top);
        if (left)
            window_.SetLeft(*left);
    }
    if (const auto folder = ReadConfig(ConfigValue::EmulatorFolder))
        settings_.SetEmulatorFolder(*folder);
}

// A missing file gives its part of the default machine.
void SettingsFiles::LoadMachine()
{
    const ProfileLines profile = ParseProfileLines(ProfileLinesAfterCode());
    if (!IsFile(ProfileFile)) {
        PickDefaultLists(settings_);
    } else if (const auto indexes = ParseSelectionCode(LineStore::ReadLine(ProfileFile, 1))) {
        for (std::size_t position = 0; position < ListFields.size(); ++position)
            settings_.Pick(ListFields[position].field, (*indexes)[position]);
        // The code says -1 for a typed text; the text itself follows on the later lines.
        for (const auto& [list, text] : profile.typedTexts)
            if (settings_.Choice(list).index == -1)
                settings_.Type(list, text);
    }
    settings_.SetAccelerate(profile.accelerate);
    settings_.SetFullScreen(profile.fullScreen);
    settings_.SetBoot(profile.boot);
    settings_.SetExtraOptions(profile.extraOptions);
    settings_.SetHardDiskImage(IsFile(HardDiskFile) ? LineStore::ReadLine(HardDiskFile, 1) : DefaultHardDisk);
    settings_.SetCdImage(LineStore::ReadLine(CdromFile, 1));
    if (const auto flag = ReadConfig(ConfigValue::Use64Bit))
        settings_.SetUse64Bit(flag->starts_with('1'));
    if (const auto flag = ReadUsbFlag())
        settings_.SetUsbMouse(flag->starts_with('1'));
}

SettingsFiles::MachineProfile SettingsFiles::ProfileToWrite() const
{
    return {BuildSelectionCode(settings_) + BuildProfileLines(settings_), settings_.HardDiskImage(),
            settings_.CdImage()};
}

template <typename Write>
void SettingsFiles::Saving(Write write) const
{
    try {
        write();
    } catch (const LineStore::SaveError& error) {
        if (saveAdvice_.empty())
            throw;
        throw LineStore::SaveError(error.what() + ("\n\n" + saveAdvice_));
    }
}

void SettingsFiles::SaveMachine()
{
    const MachineProfile profile = ProfileToWrite();
    Saving([&] { LineStore::SaveProfile(ProfileFile, profile.codeAndLines, profile.hardDisk, profile.cdrom); });
    lastSaved_ = profile;
}

// Always the seven-line form.
void SettingsFiles::SaveConfigFile() const
{
    std::vector<std::string> lines;
    for (const ConfigLine& line : ConfigLines)
        lines.push_back(ConfigText(line, settings_, window_));
    Saving([&] { LineStore::WriteLines(ConfigFile, lines); });
}

void SettingsFiles::SetDefaults()
{
    PickDefaultLists(settings_);
    settings_.SetHardDiskImage(DefaultHardDisk);
    settings_.SetCdImage("");
    settings_.SetAccelerate(false);
    window_.SwitchIndicatorOff();
    settings_.SetEmulatorFolder(host_.defaultEmulatorFolder);
}

// A first start's profile that cannot be written is reported once the rest is restored.
void SettingsFiles::RestoreAtStartup()
{
    std::optional<LineStore::SaveError> unsaved;
    try {
        ApplyPosition();
    } catch (const LineStore::SaveError& error) {
        unsaved = error;
    }
    LoadMachine();
    window_.StopIndicatorTimer();
    lastSaved_ = ProfileToWrite();
    if (unsaved)
        throw *unsaved;
}

void SettingsFiles::SaveConfig()
{
    SaveMachine();
    window_.SwitchIndicatorOff();
    SaveConfigFile();
}

void SettingsFiles::Exit() const { SaveConfigFile(); }

bool SettingsFiles::MachineUnsaved() const { return ProfileToWrite() != lastSaved_; }

} // namespace fendrel
