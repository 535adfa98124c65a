#include "Launch.h"

#include "Acceleration.h"
#include "ChoiceTables.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fendrel {
namespace {

const std::string NetworkOption = "-net nic,model=pcnet -net user ";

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

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// A list text of blanks and line breaks alone would leave its option without a value, and the
// option would take the next option as one.
bool HasWord(const std::string& text) { return text.find_first_not_of(" \t\r\n") != std::string::npos; }

// An option with a list's text, or nothing when the list is empty.
std::string Piece(const std::string& option, const std::string& listText)
{
    return HasWord(listText) ? option + listText : std::string();
}

// The drive check counts bytes, a restored path's line break included.
bool PassesDriveCheck(const std::string& path) { return path.size() >= 3; }

// A path restored from an empty settings line is its line break alone. The emulator refuses a
// drive without a file ("Device needs media"), so such a path names no drive.
bool NamesDrive(const std::string& path) { return path.find_first_not_of("\r\n") != std::string::npos; }

std::string VideoOption(const MachineSettings& settings)
{
    const std::string& card = settings.VideoCard().Text;
    if (card == "VGA")
        return "-device VGA" + Piece(",vgamem_mb=", settings.VideoMemory().Text);
    const auto fixed = std::find_if(FixedDisplayOptions.begin(), FixedDisplayOptions.end(),
                                    [&](const DisplayOption& entry) { return entry.card == card; });
    return fixed == FixedDisplayOptions.end() ? std::string() : std::string(fixed->option);
}

std::string DriveOptions(const MachineSettings& settings)
{
    const std::string hardDisk = NamesDrive(settings.HardDiskImage())
                                     ? " -hda " + Quoted(settings.HardDiskImage())
                                     : std::string();
    const std::string cdrom = " -cdrom " + Quoted(settings.CdImage());
    return settings.Boot() == BootDevice::HardDisk ? hardDisk + cdrom : cdrom + " -boot d" + hardDisk;
}

// The emulator knows no device "all": it stands for every card of the table.
std::string SoundDevices(const std::string& soundCard)
{
    if (soundCard != "all")
        return " -device " + soundCard;
    std::string devices;
    for (const std::string_view card : ChoiceTables::SoundCards)
        if (card != "all" && card != "none")
            devices += " -device " + std::string(card);
    return devices;
}

std::string SoundAndNetworkOptions(const std::string& soundCard)
{
    if (soundCard == "none" || !HasWord(soundCard))
        return " " + NetworkOption;
    return SoundDevices(soundCard) + "  " + NetworkOption;
}

// QEMU reads a comma in an option's value as the start of the next parameter unless doubled.
std::string ControlSocketOption(const std::string& socketPath)
{
    std::string path;
    for (const char c : socketPath)
        path += c == ',' ? std::string(",,") : std::string(1, c);
    return " -qmp " + Quoted("unix:" + path + ",server=on,wait=off");
}

} // namespace

std::string BuildLaunchOptions(const MachineSettings& settings, const HostConventions& host,
                               const std::string& controlSocket)
{
    std::string options = Piece(" -cpu ", settings.CpuModel().Text) + Piece(" -m ", settings.SystemMemory().Text) +
                          " -smp 2 " + VideoOption(settings) + SoundAndNetworkOptions(settings.SoundCard().Text);
    if (settings.UsbMouse())
        options += "-usbdevice mouse ";
    if (settings.FullScreen())
        options += " -full-screen ";
    options += DriveOptions(settings);
    if (!controlSocket.empty())
        options += ControlSocketOption(controlSocket);
    // Before the extra options, so that the user's own come last and win.
    if (settings.Accelerate())
        options += AcceleratorOptions(host);
    if (!settings.ExtraOptions().empty())
        options += " " + settings.ExtraOptions();
    return options;
}

std::string BuildCommandLine(const MachineSettings& settings, const HostConventions& host,
                             const std::string& controlSocket)
{
    const std::string program = settings.Use64Bit() ? host.Emulator64() : host.Emulator32();
    std::string line = Quoted(settings.EmulatorFolder() + program) + BuildLaunchOptions(settings, host, controlSocket);
    std::erase_if(line, [](char byte) { return byte == '\r' || byte == '\n'; });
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
    const std::string commandLine = BuildCommandLine(settings, host, controlSocket);
    if (hooks.Echo)
        hooks.Echo(commandLine);
    start(commandLine);
}

} // namespace fendrel
