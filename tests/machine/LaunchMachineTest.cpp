/*
 * Runs LaunchMachine on settings built for Windows conventions and checks the three things it
 * answers: a refusal text, the command line to start, and the image that line boots. No emulator
 * runs and no disk is touched, because the file check is a lookup in a set of names that the test
 * supplies. The table tests pair raw slot texts, line endings included, with the exact tail of the
 * rendered line, or with a null pointer where the launch must be refused. Comparisons are byte for
 * byte, so spacing and option order count as behaviour.
 */
#include "machine/Launch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace fendrel {
namespace {

// Sets only what the drive tests vary; CPU, memory, video and sound keep their initial values, so
// the front of the line stays the same from row to row.
MachineSettings WithDrives(const std::string& hardDisk, const std::string& cd, BootDevice boot = BootDevice::HardDisk,
                           const std::string& extraOptions = "")
{
    MachineSettings settings(HostConventions::Windows());
    settings.SetHardDiskImage(hardDisk);
    settings.SetCdImage(cd);
    settings.SetBoot(boot);
    settings.SetExtraOptions(extraOptions);
    return settings;
}

// Files the launch finds; any other path names no file.
FileCheck FilesAt(std::set<std::string> files)
{
    // The closure owns the set, so the check stays usable after the argument is gone. Matching is
    // exact: "disk?.img\r\n" would not be found in {"disk?.img"}, so a row that expects a hit also
    // shows that the line ending is dropped before the lookup.
    return [files = std::move(files)](const std::string& path) { return files.count(path) > 0; };
}
// Used as the default below. It only matters for paths with a wildcard, since a plain path such as
// "C:\vm\gone.qcow2" is passed on without having to exist.
const FileCheck NoFiles = FilesAt({});

// Passes the same conventions that WithDrives gives the settings, so the emulator folder and the
// rendering of the line agree on any host that runs the tests.
LaunchDecision Launch(const MachineSettings& settings, const FileCheck& fileExists = NoFiles)
{
    return LaunchMachine(settings, fileExists, HostConventions::Windows());
}

// What the line holds after the network options: the drives and the extra options.
std::string DrivesAndExtras(const LaunchDecision& decision)
{
    // The rendered line has two spaces after "-net user". The marker takes the first and the
    // second stays in the result, which is why the expected tails begin with a space, as in `
    // -cdrom "cd.iso"`. The first match is the one cut at, so nothing ahead of the network options
    // may contain the marker.
    const std::string line = decision.line.Render();
    const std::string network = "-net user ";
    return line.substr(line.find(network) + network.size());
}

TEST(LaunchMachine, RefusesWhenBothPathsAreShorterThanThreeBytes)
{
    // Lengths are those of the raw text: "\r\n" is two bytes and "x\r" is two, so neither slot
    // reaches three. The limit applies to each slot by itself; "ab" and "cd" are four bytes
    // together and are still refused.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"", ""}, {"ab", "cd"}, {"\r\n", "\r\n"}, {"a\n", ""}, {"", "x\r"}};
    for (const auto& [hardDisk, cd] : refused) {
        const LaunchDecision decision = Launch(WithDrives(hardDisk, cd));
        EXPECT_TRUE(decision.Refused());
        EXPECT_EQ(decision.refusal, "Both drives are empty");
    }
}

TEST(LaunchMachine, OnePathOfThreeBytesIsEnoughAndTheBuiltLineIsTheOneToStart)
{
    // Line endings count towards the three bytes. "x\r\n" passes although only one character of it
    // is a name; a check made after trimming would refuse that row.
    const std::vector<std::pair<std::string, std::string>> accepted{
        {"abc", ""}, {"", "abc"}, {"ab", "abc"}, {"\r\n", "x\r\n"}, {"C:\r\n", ""}};
    for (const auto& [hardDisk, cd] : accepted) {
        const MachineSettings settings = WithDrives(hardDisk, cd);
        const LaunchDecision decision = Launch(settings);
        EXPECT_FALSE(decision.Refused());
        // None of these paths has a wildcard, so the launch has no slot to empty and its line must
        // equal the one built straight from the settings.
        EXPECT_EQ(decision.line.Render(), BuildCommandLine(settings, HostConventions::Windows()).Render());
    }
}

TEST(LaunchMachine, TheLineToStartLeavesEmptyListsOut)
{
    MachineSettings settings = WithDrives("disk.qcow2", "");
    // Index -1 clears the choice together with its text, so the CPU option disappears. The empty
    // text typed next does the same for the memory option, while "-smp 2" stays. An empty CD slot
    // is different: it still renders as `-cdrom ""`.
    settings.Pick(Field::CpuModel, -1);
    settings.Type(Field::SystemMemory, "");
    EXPECT_EQ(
        Launch(settings).line.Render(),
        R"("C:\Program Files\QEMU\qemu-system-x86_64.exe" -smp 2  -device sb16  -net nic,model=pcnet -net user  -hda "disk.qcow2" -cdrom "")");
}

TEST(LaunchMachine, EachLaunchBuildsItsLineAfresh)
{
    const MachineSettings settings = WithDrives("disk.qcow2", "", BootDevice::HardDisk, "-snapshot");
    // The same settings object serves both launches. If a launch stored anything in shared state,
    // the second line could differ, for example by holding "-snapshot" twice.
    const std::string first = Launch(settings).line.Render();
    EXPECT_EQ(Launch(settings).line.Render(), first);
    EXPECT_EQ(first, BuildCommandLine(settings, HostConventions::Windows()).Render());
}

// A wildcard path that names no file is an empty slot: for the drive check and in the line.
TEST(LaunchMachine, AWildcardPathThatNamesNoFileIsAnEmptySlot)
{
    // "*.qcow2" is seven bytes and would pass the length check as it stands, so the refused rows
    // show that the slot is emptied before the lengths are judged. The tails also fix two layout
    // rules: an empty hard disk slot adds no -hda at all, and booting from the CD puts -cdrom and
    // "-boot d" ahead of -hda.
    const struct {
        const char* hardDisk;
        const char* cd;
        BootDevice boot;
        std::set<std::string> files;
        const char* drives; // nothing when refused
    } cases[] = {
        {"*.qcow2", "", BootDevice::HardDisk, {}, nullptr},
        {"*.qcow2\r\n", "\r\n", BootDevice::CdRom, {}, nullptr},
        {"*.qcow2", "?.iso", BootDevice::HardDisk, {}, nullptr},
        {"*.qcow2", "cd.iso", BootDevice::HardDisk, {}, R"( -cdrom "cd.iso")"},
        {"*.qcow2\r\n", "cd.iso", BootDevice::CdRom, {}, R"( -cdrom "cd.iso" -boot d)"},
        {"disk.qcow2", "C:\\iso\\*.iso", BootDevice::CdRom, {}, R"( -cdrom "" -boot d -hda "disk.qcow2")"},
        // a file of that name, or a path without a wildcard, is passed on as it stands
        {"disk?.img\r\n", "", BootDevice::HardDisk, {"disk?.img"}, R"( -hda "disk?.img" -cdrom "")"},
        {"C:\\vm\\gone.qcow2", "", BootDevice::HardDisk, {}, R"( -hda "C:\vm\gone.qcow2" -cdrom "")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hardDisk) + " | " + c.cd);
        const LaunchDecision decision = Launch(WithDrives(c.hardDisk, c.cd, c.boot), FilesAt(c.files));
        // A null tail means refusal, and there is then no line to compare, so the row ends here.
        if (!c.drives) {
            EXPECT_EQ(decision.refusal, "Both drives are empty");
            continue;
        }
        // A failed ASSERT leaves the whole test, so the rows after it do not run; the trace above
        // names the row that stopped it.
        ASSERT_FALSE(decision.Refused());
        EXPECT_EQ(DrivesAndExtras(decision), c.drives);
    }
}

// Extra options that name something to boot let a launch without images go; a drive they name
// takes the place of the slot's own.
TEST(LaunchMachine, ExtraOptionsThatNameSomethingToBootPassTheDriveCheck)
{
    // Options are judged by their place, not by text found anywhere. In "-boot order=cn,menu=on"
    // the n in the order asks for the network, which is enough, while "-boot c" only points at an
    // empty disk. The "-kernel" inside the quoted -append value is part of that value, so the row
    // is refused. A bare "-boot" must be handled without a value to read.
    const struct {
        const char* hardDisk;
        const char* extraOptions;
        const char* drives; // nothing when refused
    } cases[] = {
        {"", "-kernel vmlinuz -initrd initrd.gz -append \"console=ttyS0\"",
         R"( -cdrom "" -kernel vmlinuz -initrd initrd.gz -append "console=ttyS0")"},
        {"", "--kernel vmlinuz", R"( -cdrom "" --kernel vmlinuz)"},
        {"", "-drive file=a.img,format=raw", R"( -cdrom "" -drive file=a.img,format=raw)"},
        {"", "-blockdev driver=file,filename=a.img,node-name=a",
         R"( -cdrom "" -blockdev driver=file,filename=a.img,node-name=a)"},
        {"", "-hdb b.img", R"( -cdrom "" -hdb b.img)"},
        {"", "-hdd d.img", R"( -cdrom "" -hdd d.img)"},
        {"", "-fda floppy.img", R"( -cdrom "" -fda floppy.img)"},
        {"", "-fdb floppy.img", R"( -cdrom "" -fdb floppy.img)"},
        {"", "-pflash OVMF.fd", R"( -cdrom "" -pflash OVMF.fd)"},
        {"", "-boot n", R"( -cdrom "" -boot n)"},
        {"", "-boot order=cn,menu=on", R"( -cdrom "" -boot order=cn,menu=on)"},
        {"", "-boot menu=on,once=n", R"( -cdrom "" -boot menu=on,once=n)"},
        // the slot's own drive is left out where the extra options name it
        {"", "-cdrom d1.iso", R"( -cdrom d1.iso)"},
        {"disk.qcow2", "-hda other.img", R"( -cdrom "" -hda other.img)"},
        {"disk.qcow2", "-cdrom d1.iso", R"( -hda "disk.qcow2" -cdrom d1.iso)"},
        // nothing to boot: a boot order without the network, or a name inside another value
        {"", "-boot menu=on", nullptr},
        {"", "-boot c", nullptr},
        {"", "-boot", nullptr},
        {"", "-append \"root=/dev/sda -kernel x\" -snapshot", nullptr},
        {"", "-netdev user,id=kernel", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extraOptions);
        // The CD slot is empty in each row, so `-cdrom ""` shows up in the tail unless the extra
        // options bring their own -cdrom. They follow the slots, unchanged.
        const LaunchDecision decision = Launch(WithDrives(c.hardDisk, "", BootDevice::HardDisk, c.extraOptions));
        if (!c.drives) {
            EXPECT_EQ(decision.refusal, "Both drives are empty");
            continue;
        }
        ASSERT_FALSE(decision.Refused());
        EXPECT_EQ(DrivesAndExtras(decision), c.drives);
    }
}

// Named in the outcome of the launch: the boot drive's image, else the other slot's; none where the
// line holds neither.
TEST(LaunchMachine, AnswersTheSlotImageTheLineBoots)
{
    // The answer is the trimmed path, without "\r\n". With CD boot and "-cdrom other.iso" the CD
    // slot has left the line, so the answer falls back to the disk. With "-hda other.img" and no
    // CD neither slot has an image to offer, so it is empty.
    const struct {
        const char* hardDisk;
        const char* cd;
        BootDevice boot;
        const char* extraOptions;
        const char* bootImage;
    } cases[] = {
        {"C:/vm/disk.qcow2\r\n", "D:/cd.iso", BootDevice::HardDisk, "", "C:/vm/disk.qcow2"},
        {"C:/vm/disk.qcow2", "D:/cd.iso\r\n", BootDevice::CdRom, "", "D:/cd.iso"},
        {"C:/vm/disk.qcow2", "", BootDevice::CdRom, "", "C:/vm/disk.qcow2"},
        {"*.qcow2", "D:/cd.iso", BootDevice::HardDisk, "", "D:/cd.iso"},
        {"C:/vm/disk.qcow2", "D:/cd.iso", BootDevice::CdRom, "-cdrom other.iso", "C:/vm/disk.qcow2"},
        {"C:/vm/disk.qcow2", "", BootDevice::HardDisk, "-hda other.img", ""},
        {"", "", BootDevice::HardDisk, "-kernel vmlinuz", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hardDisk) + " | " + c.cd + " | " + c.extraOptions);
        EXPECT_EQ(Launch(WithDrives(c.hardDisk, c.cd, c.boot, c.extraOptions)).bootImage, c.bootImage);
    }
}

} // namespace
} // namespace fendrel
