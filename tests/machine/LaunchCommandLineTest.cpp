/*
 * Pins the QEMU command line byte for byte, including its double blanks. Two reference machines
 * are built from settings; a table then changes the first one in one respect at a time and gives
 * the whole line expected. The same table is used again on POSIX to show that the argument list
 * and the printed line hold the same words. Further tests cover the accelerator, the control
 * socket and the program names.
 */
#include "machine/Launch.h"
#include "shared/SplitWords.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fendrel {
namespace {

// Reference machine one: athlon, 16 MB, Bochs, adlib, hard disk "*.qcow2", no CD, boot from disk.
MachineSettings AthlonMachine(const HostConventions& host = HostConventions::Windows())
{
    // The host given here decides the emulator folder, while the program's file name comes from
    // the host given to BuildCommandLine. The tests pass the same host to both, or a line would
    // mix the two styles.
    MachineSettings settings(host);
    settings.Type(Field::CpuModel, "athlon");
    settings.Type(Field::SystemMemory, "16");
    settings.Type(Field::VideoCard, "Bochs");
    settings.Type(Field::SoundCard, "adlib");
    settings.SetHardDiskImage("*.qcow2");
    return settings;
}

// Reference machine two: pentium3, 512 MB, VGA with 64 MB, no sound, USB mouse, full screen,
// boot from the CD.
MachineSettings Pentium3Machine()
{
    MachineSettings settings(HostConventions::Windows());
    settings.Type(Field::CpuModel, "pentium3");
    settings.Type(Field::SystemMemory, "512");
    settings.Type(Field::VideoCard, "VGA");
    // Only the card "VGA" uses this value; it becomes vgamem_mb=64.
    settings.Type(Field::VideoMemory, "64");
    settings.Type(Field::SoundCard, "none");
    settings.SetUsbMouse(true);
    settings.SetFullScreen(true);
    settings.SetHardDiskImage("*.qcow2");
    settings.SetBoot(BootDevice::CdRom);
    return settings;
}

TEST(BuildLaunchOptions, ReferenceMachines)
{
    // The options start with a blank because they are put directly behind the quoted program. The
    // CD was never set, yet it still appears as -cdrom "", and -smp 2 is there without a setting
    // for it.
    EXPECT_EQ(
        BuildLaunchOptions(AthlonMachine()),
        R"( -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")");
    // Booting from the CD changes the order: -cdrom and -boot d come first and -hda last, where
    // the disk boot above has -hda first and no -boot.
    EXPECT_EQ(
        BuildLaunchOptions(Pentium3Machine()),
        R"( -cpu pentium3 -m 512 -smp 2 -device VGA,vgamem_mb=64 -net nic,model=pcnet -net user -usbdevice mouse  -full-screen  -cdrom "" -boot d -hda "*.qcow2")");
}

TEST(BuildLaunchOptions, EveryVideoCardGivesItsDisplayOption)
{
    // The card is matched by its exact table text, so "vga" is not "VGA". A name outside the table
    // gives no option, but the blanks on both sides of it stay, leaving two in a row.
    const std::vector<std::pair<std::string, std::string>> cards{
        {"VGA", "-device VGA,vgamem_mb=2048"},
        {"Bochs", "-device bochs-display"},
        {"Virtio vga", "-device virtio-vga"},
        {"Virtio GPU", "-device virtio-gpu-pci"},
        {"qxl VGA", "-device qxl-vga"},
        {"Cirrus vga", "-device cirrus-vga"},
        {"ATI vga", "-device ati-vga"},
        {"ramfb", "-device ramfb"},
        {"no display device", "-vga none -nographic"},
        {"VGA std", ""}, // no table entry: the emulator's own default card
        {"vga", ""},
        {"virtio-vga", ""},
    };
    for (const auto& [card, option] : cards) {
        MachineSettings settings = AthlonMachine();
        settings.Type(Field::VideoCard, card);
        // Index 7 is 2048 MB. It is set for every card to show that only "VGA" passes it on.
        settings.Pick(Field::VideoMemory, 7);
        EXPECT_EQ(BuildLaunchOptions(settings),
                  " -cpu athlon -m 16 -smp 2 " + option +
                      R"( -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")")
            << card;
    }
}

// One variation of the first reference machine, used both for the exact Windows lines and for the
// POSIX word comparison.
struct LineCase {
    const char* name;
    // Applied in place to a freshly built machine, so what is not touched here keeps its reference
    // value.
    std::function<void(MachineSettings&)> change;
    // Holds for Windows only; the POSIX test uses the change and the name but not this line.
    std::string commandLine;
};

// Whole command lines, byte for byte, for the machine above with one thing changed.
const std::vector<LineCase> LineCases{
    {"reference machine one", [](MachineSettings&) {},
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    {"32-bit emulator", [](MachineSettings& s) { s.SetUse64Bit(false); },
     R"("C:\Program Files\QEMU\qemu-system-i386.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    {"empty folder", [](MachineSettings& s) { s.SetEmulatorFolder(""); },
     R"("\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    {"typed cpu and memory pass unchanged",
     [](MachineSettings& s) {
         // The comma and the "-hle" in the typed text are neither escaped nor split, so the value
         // remains one word.
         s.Type(Field::CpuModel, "Skylake-Client,-hle");
         // 768 is not in the memory table; a typed value needs no table entry.
         s.Type(Field::SystemMemory, "768");
     },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu Skylake-Client,-hle -m 768 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    // An empty list gives its option no value, which would swallow the next option.
    {"empty cpu leaves -cpu out", [](MachineSettings& s) { s.Pick(Field::CpuModel, -1); },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    {"empty memory leaves -m out", [](MachineSettings& s) { s.Type(Field::SystemMemory, ""); },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    {"empty sound card is no sound device", [](MachineSettings& s) { s.Pick(Field::SoundCard, -1); },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    {"VGA with empty video memory takes its own size",
     [](MachineSettings& s) {
         // Index 0 is "VGA", the one card with a memory option.
         s.Pick(Field::VideoCard, 0);
         // Index -1 clears the choice. The option then shrinks to "-device VGA", with no vgamem_mb
         // lacking its number.
         s.Pick(Field::VideoMemory, -1);
     },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device VGA -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    {"lists of blanks and line breaks count as empty",
     [](MachineSettings& s) {
         // A value of nothing but blanks or line breaks removes its whole option, so -cpu, -m and
         // both -device options disappear. Of these four only the display option leaves its extra
         // blank behind, after "-smp 2".
         s.Type(Field::CpuModel, "  ");
         s.Type(Field::SystemMemory, "\r\n");
         s.Type(Field::VideoCard, "");
         s.Type(Field::SoundCard, " \t");
     },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -smp 2  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    {"no sound device", [](MachineSettings& s) { s.Type(Field::SoundCard, "none"); },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    {"typed sound device", [](MachineSettings& s) { s.Type(Field::SoundCard, "intel-hda"); },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device intel-hda  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    // The emulator has no device "all" and would refuse to start: it means every card of the table.
    {"all sound cards", [](MachineSettings& s) { s.Pick(Field::SoundCard, 4); },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device sb16 -device adlib -device es1370 -device ac97  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")"},
    {"usb mouse only", [](MachineSettings& s) { s.SetUsbMouse(true); },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user -usbdevice mouse  -hda "*.qcow2" -cdrom "")"},
    {"full screen only", [](MachineSettings& s) { s.SetFullScreen(true); },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -full-screen  -hda "*.qcow2" -cdrom "")"},
    {"boot from the cd without a hard disk",
     [](MachineSettings& s) {
         // An empty hard disk drops -hda altogether, whereas an empty CD elsewhere in this table
         // is kept as -cdrom "".
         s.SetHardDiskImage("");
         // The path contains a blank and reaches the emulator as one word only because it is
         // quoted.
         s.SetCdImage(R"(E:\iso\install cd.iso)");
         s.SetBoot(BootDevice::CdRom);
     },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -cdrom "E:\iso\install cd.iso" -boot d)"},
    {"boot from the disk with both images",
     [](MachineSettings& s) {
         // With both images set and the disk as boot device, -hda comes before -cdrom and no -boot
         // is added.
         s.SetHardDiskImage(R"(C:\vm\my disk.qcow2)");
         s.SetCdImage(R"(E:\cd.iso)");
     },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "C:\vm\my disk.qcow2" -cdrom "E:\cd.iso")"},
    {"two-byte hard disk path is still used",
     [](MachineSettings& s) {
         // Very short texts must not be taken for empty: both "ab" and "abc" are passed on as
         // paths.
         s.SetHardDiskImage("ab");
         s.SetCdImage("abc");
     },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "ab" -cdrom "abc")"},
    {"paths and folder lose their line breaks",
     [](MachineSettings& s) {
         // The break has to go before the program name is added, or it would end up in the middle
         // of the path: "D:\QEMU" and "\qemu-system-x86_64.exe" must join directly.
         s.SetEmulatorFolder("D:\\QEMU\r\n");
         s.SetHardDiskImage("C:\\vm\\disk.qcow2\r\n");
         // Nothing is left of this one, so it gives the same -cdrom "" as a CD that was never set.
         s.SetCdImage("\r\n");
     },
     R"("D:\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "C:\vm\disk.qcow2" -cdrom "")"},
    // A hard disk restored from an empty line would give -hda "", which the emulator refuses.
    {"hard disk restored empty names no drive",
     [](MachineSettings& s) {
         s.SetHardDiskImage("");
         // The trailing break would otherwise land inside the quotes and become part of the file
         // name.
         s.SetCdImage("E:\\cd.iso\r\n");
     },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -cdrom "E:\cd.iso")"},
    {"hard disk restored empty, boot from the cd",
     [](MachineSettings& s) {
         s.SetHardDiskImage("");
         s.SetCdImage("E:\\cd.iso\r\n");
         // The line ends with -boot d here; the -hda that follows it in the second reference
         // machine is left out with the disk.
         s.SetBoot(BootDevice::CdRom);
     },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -cdrom "E:\cd.iso" -boot d)"},
    {"extra options on one line", [](MachineSettings& s) { s.SetExtraOptions("-no-reboot -rtc base=localtime"); },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "" -no-reboot -rtc base=localtime)"},
    {"extra options on two lines are joined", [](MachineSettings& s) { s.SetExtraOptions("-rtc base=\r\nlocaltime"); },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "" -rtc base=localtime)"},
    {"stray line feeds anywhere are dropped",
     [](MachineSettings& s) {
         // The break is taken out from the middle of the word too, giving "athlon" again and not
         // two words.
         s.Type(Field::CpuModel, "ath\nlon");
         // Only the line feed goes. The blank that separates extra options from the rest was
         // already added, so the expected line ends in a blank.
         s.SetExtraOptions("\n");
     },
     R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "" )"},
};

TEST(BuildCommandLine, GivesTheExactWindowsBytes)
{
    for (const LineCase& lineCase : LineCases) {
        // Built anew for each case, so one case's change does not carry over into the next.
        MachineSettings settings = AthlonMachine();
        lineCase.change(settings);
        // Windows is named explicitly instead of using the native host, which keeps the expected
        // bytes the same wherever the test runs.
        EXPECT_EQ(BuildCommandLine(settings, HostConventions::Windows()).Render(), lineCase.commandLine)
            << lineCase.name;
    }
    EXPECT_EQ(
        BuildCommandLine(Pentium3Machine(), HostConventions::Windows()).Render(),
        R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -cpu pentium3 -m 512 -smp 2 -device VGA,vgamem_mb=64 -net nic,model=pcnet -net user -usbdevice mouse  -full-screen  -cdrom "" -boot d -hda "*.qcow2")");
}

// The accelerator is asked for just before the extra options, so the user's own come last; the
// control socket, when there is one, before it.
TEST(BuildCommandLine, AccelerateAsksForTheHostsAcceleratorBeforeTheExtraOptions)
{
    // Neither host changes these options, so the expected lines below differ only in the program
    // in front and the accelerator behind.
    const std::string options =
        R"( -cpu athlon -m 16 -smp 2 -device bochs-display -device adlib  -net nic,model=pcnet -net user  -hda "*.qcow2" -cdrom "")";
    const std::string windows = R"("C:\Program Files\QEMU\qemu-system-x86_64.exe")" + options;
    const std::string posix = R"("/usr/bin/qemu-system-x86_64")" + options;
    // QEMU tries accelerators in the order given, so "-accel tcg" after kvm or whpx is the
    // fallback to software emulation. In the last row the comma of "/home/a,b" is doubled, because
    // QEMU reads a single comma as the start of the next suboption.
    const struct {
        const char* name;
        HostConventions host;
        bool accelerate;
        // Empty means no control socket, and then no -qmp option is written.
        std::string controlSocket;
        std::string commandLine;
    } cases[] = {
        {"windows unticked", HostConventions::Windows(), false, "", windows + " -snapshot"},
        {"windows ticked", HostConventions::Windows(), true, "", windows + " -accel whpx -accel tcg -snapshot"},
        {"posix unticked", HostConventions::Posix(), false, "", posix + " -snapshot"},
        {"posix ticked", HostConventions::Posix(), true, "", posix + " -accel kvm -accel tcg -snapshot"},
        {"posix ticked with a control socket", HostConventions::Posix(), true, "/run/user/1000/fendrel/qmp-7-1",
         posix + R"( -qmp "unix:/run/user/1000/fendrel/qmp-7-1,server=on,wait=off" -accel kvm -accel tcg -snapshot)"},
        {"a comma in the socket's folder is doubled", HostConventions::Posix(), true, "/home/a,b/.cache/q",
         posix + R"( -qmp "unix:/home/a,,b/.cache/q,server=on,wait=off" -accel kvm -accel tcg -snapshot)"},
    };
    for (const auto& c : cases) {
        MachineSettings settings = AthlonMachine(c.host);
        settings.SetAccelerate(c.accelerate);
        // Stands for the user's own options, which must stay at the end of the line in each case.
        settings.SetExtraOptions("-snapshot");
        EXPECT_EQ(BuildCommandLine(settings, c.host, c.controlSocket).Render(), c.commandLine) << c.name;
    }
}

// On POSIX the program gets the arguments as they are, not the line split again: they must be the
// same words the line shows.
TEST(BuildCommandLine, StartsWithTheWordsOfTheLineItShows)
{
    for (const LineCase& lineCase : LineCases) {
        MachineSettings settings = AthlonMachine(HostConventions::Posix());
        // The changes may set Windows paths on this POSIX machine. That does no harm, as both
        // sides of the comparison come from the same line and not from the table's expected text.
        lineCase.change(settings);
        const CommandLine line = BuildCommandLine(settings, HostConventions::Posix());
        // The arguments do not include the program, so it is put in front before comparing with
        // the split line, which starts with it.
        std::vector<std::string> words = line.Arguments();
        words.insert(words.begin(), line.Program());
        // The quoting must survive the round trip: -cdrom "" has to give an empty word, a quoted
        // path with a blank a single word, and double blanks no word at all.
        EXPECT_EQ(words, cmdline::SplitWords(line.Render())) << lineCase.name;
    }
}

TEST(BuildCommandLine, PosixNamesTheProgramsWithoutSuffix)
{
    MachineSettings settings = AthlonMachine(HostConventions::Posix());
    // Taken once before the settings change. Neither the 32-bit choice nor the folder affects the
    // options, so the same text is expected again below.
    const std::string options = BuildLaunchOptions(settings);
    EXPECT_EQ(BuildCommandLine(settings, HostConventions::Posix()).Render(),
              R"("/usr/bin/qemu-system-x86_64")" + options);
    settings.SetUse64Bit(false);
    // The blank in the folder is covered by the quotes around the whole program path.
    settings.SetEmulatorFolder("/opt/qemu 7/bin");
    EXPECT_EQ(BuildCommandLine(settings, HostConventions::Posix()).Render(),
              R"("/opt/qemu 7/bin/qemu-system-i386")" + options);
}

} // namespace
} // namespace fendrel
