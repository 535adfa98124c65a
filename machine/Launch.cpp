#include "machine/Launch.h"

#include "machine/Acceleration.h"
#include "machine/ChoiceTables.h"
#include "machine/ExtraOptions.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace fendrel {
namespace {

struct DisplayOption {
    std::string_view card;
    std::string_view option;
};

// "VGA" is missing here: its option carries the video memory size.
constexpr std::array<DisplayOption, 8> FixedDisplayOptions{{
    {"Bochs", "-device bochs-display"},
    {"Virtio vga", "-device virtio-vga"},
    {"Virtio GPU", "-device virtio-gpu-pci"},
    {"qxl VGA", "-device qxl-vga"},
    {"Cirrus vga", "-device cirrus-vga"},
    {"ATI vga", "-device ati-vga"},
    {"ramfb", "-device ramfb"},
    {"no display device", "-vga none -nographic"},
}};

// A list text of blanks and line breaks alone would leave its option without a value, and the
// option would take the next option as one.
bool HasWord(const std::string& text) { return text.find_first_not_of(" \t\r\n") != std::string::npos; }

// An option with a list's text, or nothing when the list is empty.
void AddListOption(CommandLine& line, const char* option, const std::string& listText)
{
    if (HasWord(listText))
        line.Add(option).AddText(listText);
}

// The drive check counts bytes: a path of fewer than three counts as no drive.
bool PassesDriveCheck(const std::string& path) { return path.size() >= 3; }

// A card without an option of its own leaves the emulator's default card, and a gap in the line.
void AddVideo(CommandLine& line, const MachineSettings& settings)
{
    const std::string& card = settings.VideoCard().text;
    if (card == "VGA") {
        const std::string& memory = settings.VideoMemory().text;
        line.Add("-device").AddText(HasWord(memory) ? "VGA,vgamem_mb=" + memory : "VGA");
        return;
    }
    const auto fixed = std::find_if(FixedDisplayOptions.begin(), FixedDisplayOptions.end(),
                                    [&](const DisplayOption& entry) { return entry.card == card; });
    if (fixed == FixedDisplayOptions.end())
        line.AddGap();
    else
        line.AddText(fixed->option);
}

// The emulator knows no device "all": it stands for every card of the table.
void AddSoundAndNetwork(CommandLine& line, const std::string& soundCard)
{
    const bool sound = soundCard != "none" && HasWord(soundCard);
    if (soundCard == "all") {
        for (const std::string_view card : ChoiceTables::SoundCards)
            if (card != "all" && card != "none")
                line.Add("-device").Add(card);
    } else if (sound) {
        line.Add("-device").AddText(soundCard);
    }
    if (sound)
        line.AddGap();
    line.Add("-net").Add("nic,model=pcnet").Add("-net").Add("user");
}

// Which drive slots the line holds. The emulator refuses a drive without a file ("Device needs
// media") and two drives at one index, so a drive the extra options name is theirs alone.
struct SlotOptions {
    bool hardDisk;
    bool cd;
};

SlotOptions SlotOptionsOf(const MachineSettings& settings)
{
    const std::vector<std::string> extra = ExtraArguments(settings);
    return {!settings.HardDiskImage().empty() && !NamesOption(extra, "-hda"), !NamesOption(extra, "-cdrom")};
}

void AddDrives(CommandLine& line, const MachineSettings& settings)
{
    const SlotOptions slots = SlotOptionsOf(settings);
    const auto addHardDisk = [&] {
        if (slots.hardDisk)
            line.Add("-hda").AddQuoted(settings.HardDiskImage());
    };
    if (settings.Boot() == BootDevice::HardDisk)
        addHardDisk();
    if (slots.cd)
        line.Add("-cdrom").AddQuoted(settings.CdImage());
    if (settings.Boot() == BootDevice::CdRom) {
        line.Add("-boot").Add("d");
        addHardDisk();
    }
}

// The image the line boots from its slots: the boot drive's, else the other one's.
std::string SlotImageBooted(const MachineSettings& settings)
{
    const SlotOptions slots = SlotOptionsOf(settings);
    const std::string hardDisk = slots.hardDisk ? WithoutLineBreaks(settings.HardDiskImage()) : "";
    const std::string cd = slots.cd ? WithoutLineBreaks(settings.CdImage()) : "";
    if (settings.Boot() == BootDevice::CdRom)
        return cd.empty() ? hardDisk : cd;
    return hardDisk.empty() ? cd : hardDisk;
}

// A path with a wildcard that names no file stands for no image, as the first start's "*.qcow2".
bool IsPlaceholder(const std::string& path, const FileCheck& fileExists)
{
    const std::string file = WithoutLineBreaks(path);
    return file.find_first_of("*?") != std::string::npos && !fileExists(file);
}

MachineSettings WithPlaceholdersEmptied(const MachineSettings& settings, const FileCheck& fileExists)
{
    MachineSettings launched = settings;
    // A copy for this launch alone: the window hears nothing of its changes.
    launched.SettingsChanged = nullptr;
    launched.FieldChanged = nullptr;
    if (IsPlaceholder(settings.HardDiskImage(), fileExists))
        launched.SetHardDiskImage("");
    if (IsPlaceholder(settings.CdImage(), fileExists))
        launched.SetCdImage("");
    return launched;
}

// QEMU reads a comma in an option's value as the start of the next parameter unless doubled.
void AddControlSocket(CommandLine& line, const std::string& socketPath)
{
    std::string path;
    for (const char c : socketPath)
        path += c == ',' ? std::string(",,") : std::string(1, c);
    line.Add("-qmp").AddQuoted("unix:" + path + ",server=on,wait=off");
}

void AddLaunchOptions(CommandLine& line, const MachineSettings& settings, const HostConventions& host,
                      const std::string& controlSocket)
{
    AddListOption(line, "-cpu", settings.CpuModel().text);
    AddListOption(line, "-m", settings.SystemMemory().text);
    line.Add("-smp").Add("2");
    AddVideo(line, settings);
    AddSoundAndNetwork(line, settings.SoundCard().text);
    if (settings.UsbMouse())
        line.Add("-usbdevice").Add("mouse");
    if (settings.FullScreen())
        line.AddGap().Add("-full-screen");
    line.AddGap();
    AddDrives(line, settings);
    if (!controlSocket.empty())
        AddControlSocket(line, controlSocket);
    // Before the extra options, so that the user's own come last and win.
    if (settings.Accelerate())
        line.AddText(AcceleratorOptions(host));
    if (!settings.ExtraOptions().empty())
        line.AddText(settings.ExtraOptions());
}

} // namespace

std::string BuildLaunchOptions(const MachineSettings& settings, const HostConventions& host,
                               const std::string& controlSocket)
{
    CommandLine line("");
    AddLaunchOptions(line, settings, host, controlSocket);
    return line.RenderArguments();
}

CommandLine BuildCommandLine(const MachineSettings& settings, const HostConventions& host,
                             const std::string& controlSocket)
{
    CommandLine line(settings.EmulatorFolder() + (settings.Use64Bit() ? host.Emulator64() : host.Emulator32()));
    AddLaunchOptions(line, settings, host, controlSocket);
    return line;
}

LaunchDecision LaunchMachine(const MachineSettings& settings, const FileCheck& fileExists, const HostConventions& host,
                             const std::string& controlSocket)
{
    const MachineSettings launched = WithPlaceholdersEmptied(settings, fileExists);
    LaunchDecision decision;
    if (!PassesDriveCheck(launched.HardDiskImage()) && !PassesDriveCheck(launched.CdImage()) &&
        !NamesSomethingToBoot(ExtraArguments(launched))) {
        decision.refusal = "Both drives are empty";
        return decision;
    }
    decision.line = BuildCommandLine(launched, host, controlSocket);
    decision.bootImage = SlotImageBooted(launched);
    return decision;
}

} // namespace fendrel
