#include "Launch.h"

#include "Acceleration.h"
#include "ChoiceTables.h"

#include <algorithm>
#include <array>
#include <string_view>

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
    const std::string& card = settings.VideoCard().Text;
    if (card == "VGA") {
        const std::string& memory = settings.VideoMemory().Text;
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

void AddDrives(CommandLine& line, const MachineSettings& settings)
{
    // The emulator refuses a drive without a file ("Device needs media").
    const auto addHardDisk = [&] {
        if (!settings.HardDiskImage().empty())
            line.Add("-hda").AddQuoted(settings.HardDiskImage());
    };
    if (settings.Boot() == BootDevice::HardDisk)
        addHardDisk();
    line.Add("-cdrom").AddQuoted(settings.CdImage());
    if (settings.Boot() == BootDevice::CdRom) {
        line.Add("-boot").Add("d");
        addHardDisk();
    }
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
    AddListOption(line, "-cpu", settings.CpuModel().Text);
    AddListOption(line, "-m", settings.SystemMemory().Text);
    line.Add("-smp").Add("2");
    AddVideo(line, settings);
    AddSoundAndNetwork(line, settings.SoundCard().Text);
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

void LaunchMachine(const MachineSettings& settings, const LaunchHooks& hooks, const ProcessStarter& start,
                   const HostConventions& host, const std::string& controlSocket)
{
    if (!PassesDriveCheck(settings.HardDiskImage()) && !PassesDriveCheck(settings.CdImage())) {
        hooks.Refuse("Both drives are empty");
        return;
    }
    hooks.Accepted();
    const CommandLine commandLine = BuildCommandLine(settings, host, controlSocket);
    if (hooks.Echo)
        hooks.Echo(commandLine.Render());
    start(commandLine);
}

} // namespace fendrel
