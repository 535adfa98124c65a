/*
 * Runs start-up, Save Config, Defaults and Exit on real files in the working folder and checks the
 * exact bytes written and the settings restored from them. The machine lives in machine0.ini (a
 * code for the list choices, then optional key lines), HDD.ini and CDROM.ini; window position,
 * switches and emulator folder live in config.ini. Start() plays the next program start, so the
 * usual path is: change settings, save, Start(), compare. Other tests put old, partial or damaged
 * files in place first.
 */
#include "tests/settings/SettingsFixture.h"

#include "settings/LineStore.h"
#include "settings/SelectionCode.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <tuple>

namespace fendrel::test {
namespace {

const std::string CRLF = "\r\n";

TEST_F(SettingsTest, FirstStartSavesAndRestoresTheDefaultMachine)
{
    window.top = 40;
    window.left = 50;
    files.RestoreAtStartup();

    // Five list indexes of 1 and a last 1 for the 64-bit switch, which is on while this is
    // written. The restore that follows finds no config.ini and turns the switch off, which is why
    // later saves in these tests end in 0.
    EXPECT_EQ(ReadFile("machine0.ini"), "111111" + CRLF);
    EXPECT_EQ(ReadFile("HDD.ini"), "*.qcow2" + CRLF);
    // An empty path is still written as one line, here an empty one.
    EXPECT_EQ(ReadFile("CDROM.ini"), CRLF);
    EXPECT_FALSE(Exists("config.ini"));

    EXPECT_EQ(settings.VideoCard().text, "Bochs");
    EXPECT_EQ(settings.VideoMemory().text, "32");
    EXPECT_EQ(settings.SoundCard().text, "adlib");
    EXPECT_EQ(settings.SystemMemory().text, "16");
    EXPECT_EQ(settings.CpuModel().text, "athlon");
    EXPECT_EQ(settings.HardDiskImage(), "*.qcow2");
    EXPECT_EQ(settings.CdImage(), "");
    EXPECT_FALSE(settings.Use64Bit()) << "no config.ini: the switch comes back off";
    EXPECT_FALSE(settings.UsbMouse());
    EXPECT_EQ(settings.EmulatorFolder(), "C:\\Program Files\\QEMU");
    // The position is stored in config.ini alone, so without that file the window stays where it
    // was.
    EXPECT_EQ(window.top, 40);
    EXPECT_EQ(window.left, 50);
    EXPECT_EQ(window.indicatorCalls, (std::vector<std::string>{"off", "stop"}));
}

TEST_F(SettingsTest, SaveConfigWritesAllFourFilesAndTheNextStartRestoresThem)
{
    files.RestoreAtStartup();
    // The code lists the indexes in a fixed order, whatever the order of the picks: video card 0,
    // video memory 7, sound card 5, system memory 9, CPU 18, then 1 for the 64-bit switch, which
    // gives 0759181.
    settings.Pick(Field::CpuModel, 18);
    settings.Pick(Field::VideoCard, 0);
    settings.Pick(Field::VideoMemory, 7);
    settings.Pick(Field::SoundCard, 5);
    settings.Pick(Field::SystemMemory, 9);
    settings.SetUse64Bit(true);
    settings.SetUsbMouse(true);
    settings.SetHardDiskImage("D:\\vm\\disk one.qcow2");
    settings.SetCdImage("D:\\iso\\setup.iso");
    settings.SetEmulatorFolder("E:\\QEMU");
    window.top = -8;
    window.left = 300;
    window.indicatorCalls.clear();
    files.SaveConfig();

    EXPECT_EQ(window.indicatorCalls, std::vector<std::string>{"off"});
    EXPECT_EQ(ReadFile("machine0.ini"), "0759181" + CRLF) << "a CPU index from 10 up makes a seven-character code";
    EXPECT_EQ(ReadFile("HDD.ini"), "D:\\vm\\disk one.qcow2" + CRLF);
    EXPECT_EQ(ReadFile("CDROM.ini"), "D:\\iso\\setup.iso" + CRLF);
    // The lines are top, left, 64-bit switch, emulator folder, an empty line, USB switch and the
    // end mark. The reader goes by line position, so a line added or dropped in the middle would
    // shift the fields behind it.
    EXPECT_EQ(ReadFile("config.ini"), "-8\r\n300\r\n1\r\nE:\\QEMU\r\n\r\n1\r\nEOF\r\n");

    Start();
    EXPECT_EQ(settings.CpuModel(), (ListChoice{18, "Haswell"}));
    EXPECT_EQ(settings.VideoCard(), (ListChoice{0, "VGA"}));
    EXPECT_EQ(settings.VideoMemory(), (ListChoice{7, "2048"}));
    EXPECT_EQ(settings.SoundCard(), (ListChoice{5, "none"}));
    EXPECT_EQ(settings.SystemMemory(), (ListChoice{9, "4096"}));
    EXPECT_TRUE(settings.Use64Bit());
    EXPECT_TRUE(settings.UsbMouse());
    EXPECT_EQ(settings.HardDiskImage(), "D:\\vm\\disk one.qcow2") << "restored without the store's line end";
    EXPECT_EQ(settings.CdImage(), "D:\\iso\\setup.iso");
    EXPECT_EQ(settings.EmulatorFolder(), "E:\\QEMU");
    EXPECT_EQ(window.top, 8) << "the minus sign is not a digit";
    EXPECT_EQ(window.left, 300);
    EXPECT_EQ(window.indicatorCalls, std::vector<std::string>{"stop"});
}

TEST_F(SettingsTest, SavingARestoredMachineAgainWritesTheSameBytes)
{
    files.RestoreAtStartup();
    settings.SetEmulatorFolder("E:\\QEMU");
    files.SaveConfig();
    const std::string config = ReadFile("config.ini");
    const std::string hdd = ReadFile("HDD.ini");

    Start();
    files.SaveConfig();
    EXPECT_EQ(ReadFile("config.ini"), config);
    EXPECT_EQ(ReadFile("HDD.ini"), hdd) << "no empty line grows behind a restored path";
}

TEST_F(SettingsTest, ExitWritesOnlyTheConfigFile)
{
    files.RestoreAtStartup();
    const std::string profile = ReadFile("machine0.ini");
    settings.Pick(Field::SoundCard, 3);
    settings.SetHardDiskImage("other.qcow2");
    settings.SetUsbMouse(true);
    files.Exit();

    EXPECT_EQ(ReadFile("machine0.ini"), profile);
    EXPECT_EQ(ReadFile("HDD.ini"), "*.qcow2" + CRLF);
    // The third line is 0 because the first start left the 64-bit switch off. The sixth is the USB
    // switch set above, which is why that change survives the next start while the sound card and
    // the disk do not.
    EXPECT_EQ(ReadFile("config.ini"), "1\r\n1\r\n0\r\nC:\\Program Files\\QEMU\r\n\r\n1\r\nEOF\r\n");

    Start();
    EXPECT_EQ(settings.SoundCard().text, "adlib") << "list choices changed since Save Config are not kept by Exit";
    EXPECT_EQ(settings.HardDiskImage(), "*.qcow2");
    EXPECT_TRUE(settings.UsbMouse());
}

TEST_F(SettingsTest, DefaultsWriteNothingAndRaiseNoChangeRightAfterAStart)
{
    files.RestoreAtStartup();
    // Creates config.ini, so that the next start restores the emulator folder from a file and
    // there are bytes to compare after Defaults.
    files.Exit();
    Start();
    const std::string config = ReadFile("config.ini");
    files.SetDefaults();
    EXPECT_EQ(changes, 0) << "the restored folder equals the default one";
    EXPECT_EQ(ReadFile("config.ini"), config);
}

TEST_F(SettingsTest, DefaultsLeaveTheIndicatorRunningWhenTheyChangeTheFolder)
{
    files.RestoreAtStartup();
    settings.SetEmulatorFolder("E:\\QEMU");
    window.indicatorCalls.clear();
    changes = 0;
    files.SetDefaults();
    // A first start records "off" and then "stop"; Defaults record "off" alone.
    EXPECT_EQ(window.indicatorCalls, std::vector<std::string>{"off"});
    EXPECT_EQ(changes, 1) << "only the folder, set after the indicator was switched off";
    EXPECT_EQ(settings.EmulatorFolder(), "C:\\Program Files\\QEMU");
}

TEST_F(SettingsTest, AConfigWithoutAMachineIsAppliedBesideTheFirstStartProfile)
{
    // With none of machine0.ini, HDD.ini and CDROM.ini there, the default profile is written
    // although config.ini exists. The WithoutProfile case below shows that CDROM.ini alone is
    // enough to prevent that.
    WriteFile("config.ini", "200\r\n300\r\n1\r\nE:\\QEMU\r\n\r\n1\r\nEOF\r\n");
    Start();
    EXPECT_EQ(ReadFile("machine0.ini"), "111111" + CRLF) << "written before the switches are read";
    EXPECT_EQ(ReadFile("HDD.ini"), "*.qcow2" + CRLF);
    EXPECT_EQ(window.top, 200);
    EXPECT_EQ(window.left, 300);
    EXPECT_EQ(settings.EmulatorFolder(), "E:\\QEMU");
    EXPECT_TRUE(settings.Use64Bit());
    EXPECT_TRUE(settings.UsbMouse());
}

// The files put in place before a start and the settings expected after it. A file left out of the
// list must also still be absent afterwards.
struct PartialStartCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files; // the folder's files before the start
    std::string cpu;
    std::string hardDisk;
    std::string cdrom;
    bool use64Bit;
    std::string folder;
    BootDevice boot;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of a dump
// of its bytes.
void PrintTo(const PartialStartCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface and not TestWithParam, because SettingsTest already is a GoogleTest fixture
// and a second Test base would be ambiguous.
class PartialStart : public SettingsTest, public ::testing::WithParamInterface<PartialStartCase> {};

// A machine brought into another folder, or one whose config.ini was lost, is read as it is:
// missing pieces take the default machine's values and no file is written.
TEST_P(PartialStart, WhatIsThereIsReadAndNothingIsWritten)
{
    const PartialStartCase& c = GetParam();
    for (const auto& [name, bytes] : c.files)
        WriteFile(name, bytes);
    Start();
    for (const auto& [name, bytes] : c.files)
        EXPECT_EQ(ReadFile(name), bytes) << name;
    // Each of the four files must exist exactly when the case supplied it, which catches a start
    // that fills in a missing one.
    for (const char* name : {"config.ini", "machine0.ini", "HDD.ini", "CDROM.ini"})
        EXPECT_EQ(Exists(name),
                  std::any_of(c.files.begin(), c.files.end(), [&](const auto& f) { return f.first == name; }))
            << name;
    EXPECT_EQ(settings.CpuModel().text, c.cpu);
    EXPECT_EQ(settings.HardDiskImage(), c.hardDisk);
    EXPECT_EQ(settings.CdImage(), c.cdrom);
    EXPECT_EQ(settings.Use64Bit(), c.use64Bit);
    EXPECT_EQ(settings.EmulatorFolder(), c.folder);
    EXPECT_EQ(settings.Boot(), c.boot) << "the profile's further lines are read too";
    // Values filled in from the default machine do not count as changes, so a partly present
    // machine starts out as saved.
    EXPECT_FALSE(files.MachineUnsaved());
}

const std::string Config = "20\r\n30\r\n0\r\nE:\\QEMU\r\n\r\n0\r\nEOF\r\n";
// Four lists at index 0, CPU index 18 ("Haswell") and 0 for the 64-bit switch, followed by one key
// line. Boot differs from its initial value, so a start that read the code alone would be noticed.
const std::string Profile = "0000180\r\nBoot=CdRom\r\n";

// Each case leaves out something else, and its expected values show what takes the place: the
// Windows default folder without config.ini, "*.qcow2" without HDD.ini, an empty path without
// CDROM.ini, and "athlon" with hard disk boot without machine0.ini.
INSTANTIATE_TEST_SUITE_P(Folders, PartialStart,
                         ::testing::Values(PartialStartCase{"WithoutConfig",
                                                            {{"machine0.ini", Profile},
                                                             {"HDD.ini", "d.qcow2\r\n"},
                                                             {"CDROM.ini", "c.iso\r\n"}},
                                                            "Haswell",
                                                            "d.qcow2",
                                                            "c.iso",
                                                            false,
                                                            "C:\\Program Files\\QEMU",
                                                            BootDevice::CdRom},
                                           PartialStartCase{"WithoutPaths",
                                                            {{"config.ini", Config}, {"machine0.ini", Profile}},
                                                            "Haswell",
                                                            "*.qcow2",
                                                            "",
                                                            false,
                                                            "E:\\QEMU",
                                                            BootDevice::CdRom},
                                           PartialStartCase{"WithoutCd",
                                                            {{"machine0.ini", Profile}, {"HDD.ini", "d.qcow2\r\n"}},
                                                            "Haswell",
                                                            "d.qcow2",
                                                            "",
                                                            false,
                                                            "C:\\Program Files\\QEMU",
                                                            BootDevice::CdRom},
                                           PartialStartCase{"WithoutProfile",
                                                            {{"config.ini", Config}, {"CDROM.ini", "c.iso\r\n"}},
                                                            "athlon",
                                                            "*.qcow2",
                                                            "c.iso",
                                                            false,
                                                            "E:\\QEMU",
                                                            BootDevice::HardDisk}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, OlderSixLineConfigKeepsItsUsbSwitch)
{
    WriteFile("machine0.ini", "000010\r\n");
    WriteFile("config.ini", "10\r\n20\r\n0\r\nE:\\QEMU\r\n1\r\nEOF\r\n");
    Start();
    EXPECT_TRUE(settings.UsbMouse());
    EXPECT_FALSE(settings.Use64Bit());
    EXPECT_EQ(settings.EmulatorFolder(), "E:\\QEMU");

    files.Exit();
    EXPECT_EQ(ReadFile("config.ini"), "10\r\n20\r\n0\r\nE:\\QEMU\r\n\r\n1\r\nEOF\r\n")
        << "rewritten in the seven-line form";
}

// A stored code and the five indexes it must yield; the 64-bit digit at its end is not among them.
struct TypedCodeCase {
    std::string code;
    SelectionIndexes expected;
};

void PrintTo(const TypedCodeCase& c, std::ostream* out) { *out << c.code; }

class TypedListTexts : public ::testing::TestWithParam<TypedCodeCase> {};

TEST_P(TypedListTexts, CodesWithTypedTextsReadBackIndexByIndex)
{
    const auto indexes = ParseSelectionCode(GetParam().code);
    ASSERT_TRUE(indexes.has_value()) << GetParam().code;
    EXPECT_EQ(*indexes, GetParam().expected);
}

// The first four indexes are each one digit or -1; the CPU index takes what is left except the
// last character, the 64-bit switch. So "-1-1-1-1181" gives -1 four times, then "181" splits into
// 18 and 1. "8-1-1-1-11" ends in "-11", which is -1 and 1. In "00001" a single character is left,
// and it is the CPU index.
INSTANTIATE_TEST_SUITE_P(
    Codes, TypedListTexts,
    ::testing::Values(TypedCodeCase{"111111", {1, 1, 1, 1, 1}}, TypedCodeCase{"000011", {0, 0, 0, 0, 1}},
                      TypedCodeCase{"0000181", {0, 0, 0, 0, 18}}, TypedCodeCase{"0000-10", {0, 0, 0, 0, -1}},
                      TypedCodeCase{"-100000", {-1, 0, 0, 0, 0}}, TypedCodeCase{"8-1-1-1-11", {8, -1, -1, -1, -1}},
                      TypedCodeCase{"-1-1-1-1181", {-1, -1, -1, -1, 18}}, TypedCodeCase{"00001", {0, 0, 0, 0, 1}}));

TEST_F(SettingsTest, TypedListTextsSurviveSaveAndStart)
{
    files.RestoreAtStartup();
    // A text typed into a list has no index, so the code holds -1 for it and a key line keeps the
    // text. The result is -1, 1, 1, -1, -1 and the switch 0, with key lines for just the three
    // typed lists, in the order of the code and not of typing.
    settings.Type(Field::VideoCard, "my card");
    settings.Type(Field::CpuModel, "Skylake-Client,-hle");
    settings.Type(Field::SystemMemory, "768");
    files.SaveConfig();
    EXPECT_EQ(ReadFile("machine0.ini"),
              "-111-1-10\r\nVideoCard=my card\r\nSystemMemory=768\r\nCpuModel=Skylake-Client,-hle\r\n");
    EXPECT_EQ(LineStore::ReadLine("machine0.ini", 1), "-111-1-10") << "line 1 is the code alone";

    Start();
    EXPECT_EQ(settings.VideoCard(), (ListChoice{-1, "my card"}));
    EXPECT_EQ(settings.CpuModel(), (ListChoice{-1, "Skylake-Client,-hle"}));
    EXPECT_EQ(settings.SystemMemory(), (ListChoice{-1, "768"}));
    EXPECT_EQ(settings.SoundCard(), (ListChoice{1, "adlib"}));
    // Restoring fills the settings without raising a change, even for typed texts.
    EXPECT_EQ(changes, 0);

    files.SaveConfig();
    EXPECT_EQ(ReadFile("machine0.ini"),
              "-111-1-10\r\nVideoCard=my card\r\nSystemMemory=768\r\nCpuModel=Skylake-Client,-hle\r\n")
        << "saved again unchanged";
}

// Kept after the code only while on, so that a machine without it keeps the file it always had.
TEST_F(SettingsTest, AccelerateIsKeptBySaveConfigAndTurnedOffByDefaults)
{
    files.RestoreAtStartup();
    EXPECT_FALSE(settings.Accelerate()) << "off at first start";
    settings.SetAccelerate(true);
    settings.Type(Field::CpuModel, "host");
    files.SaveConfig();
    // The CPU text is typed, so its index is -1: 1, 1, 1, 1, -1 and the switch 0 make 1111-10.
    EXPECT_EQ(ReadFile("machine0.ini"), "1111-10\r\nCpuModel=host\r\nAccelerate=1\r\n");

    Start();
    EXPECT_TRUE(settings.Accelerate());
    EXPECT_EQ(settings.CpuModel(), (ListChoice{-1, "host"}));
    files.Exit();
    EXPECT_EQ(ReadFile("machine0.ini"), "1111-10\r\nCpuModel=host\r\nAccelerate=1\r\n") << "Exit keeps no profile";

    window.indicatorCalls.clear();
    files.SetDefaults();
    EXPECT_FALSE(settings.Accelerate());
    EXPECT_EQ(window.indicatorCalls, std::vector<std::string>{"off"}) << "turned off before the indicator";
    files.SaveConfig();
    // Defaults put the CPU back to index 1 and accelerate to off, so both key lines disappear and
    // the code alone remains.
    EXPECT_EQ(ReadFile("machine0.ini"), "111110\r\n");
}

TEST_F(SettingsTest, StoredTextsOnlyFillListsTheCodeLeftEmpty)
{
    WriteFile("config.ini", "1\r\n1\r\n1\r\nE:\\QEMU\r\n\r\n0\r\nEOF\r\n");
    // Both lists named here have an index in the code, 18 and 0, so their key lines are not used.
    // The line without an equals sign and the one with an unknown key do not disturb the start.
    WriteFile("machine0.ini", "0000181\r\nCpuModel=qemu64\r\nSoundCard=hda\r\nnot a key\r\nFuture=1\r\n");
    Start();
    EXPECT_EQ(settings.CpuModel(), (ListChoice{18, "Haswell"})) << "the code's index wins";
    EXPECT_EQ(settings.SoundCard(), (ListChoice{0, "sb16"}));

    // Splits into 0, -1, 0, 0, 0 and the switch 0. Only video memory needs a text, but its key
    // line stands behind an empty line and is not reached, so the choice stays empty.
    WriteFile("machine0.ini", "0-10000\r\nCpuModel=qemu64\r\n\r\nVideoMemory=24\r\n");
    Start();
    EXPECT_EQ(settings.VideoMemory(), (ListChoice{-1, ""})) << "reading stops at an empty line";
    EXPECT_EQ(settings.CpuModel(), (ListChoice{0, "486"}));
}

TEST_F(SettingsTest, TypedTextsKeepNoLineBreaks)
{
    files.RestoreAtStartup();
    // A key line ends at its line break, so a break inside the text would cut it short and turn
    // the rest into a line of its own. The break is dropped and the parts are joined.
    settings.Type(Field::SoundCard, "intel\r\n-hda");
    files.SaveConfig();
    EXPECT_EQ(ReadFile("machine0.ini"), "11-1110\r\nSoundCard=intel-hda\r\n");
}

// Full Screen, the boot drive and the extra options follow the code, each only while it differs
// from its initial value, so a machine with the three at their initial values keeps its old bytes.
TEST_F(SettingsTest, FullScreenBootAndExtraOptionsAreKeptByTheProfile)
{
    files.RestoreAtStartup();
    settings.SetFullScreen(true);
    settings.SetBoot(BootDevice::CdRom);
    settings.SetExtraOptions("-kernel C:\\vm\\vmlinuz\r\n-append \"console=ttyS0\"");
    files.SaveConfig();
    // Unlike typed list texts, the extra options keep their line breaks. To fit on one line they
    // are stored escaped: a backslash is doubled, and CR and LF become a backslash with r or n.
    // Quotes stay as they are.
    EXPECT_EQ(ReadFile("machine0.ini"), "111110\r\nFullScreen=1\r\nBoot=CdRom\r\n"
                                        "ExtraOptions=-kernel C:\\\\vm\\\\vmlinuz\\r\\n-append \"console=ttyS0\"\r\n");

    Start();
    EXPECT_TRUE(settings.FullScreen());
    EXPECT_EQ(settings.Boot(), BootDevice::CdRom);
    EXPECT_EQ(settings.ExtraOptions(), "-kernel C:\\vm\\vmlinuz\r\n-append \"console=ttyS0\"");
    EXPECT_EQ(changes, 0);

    files.SetDefaults();
    EXPECT_TRUE(settings.FullScreen()) << "Defaults leave the three as they are";
    EXPECT_EQ(settings.Boot(), BootDevice::CdRom);
    EXPECT_FALSE(settings.ExtraOptions().empty());

    // Back at their initial values the three leave no key lines, so the file equals one in which
    // they were never set.
    settings.SetFullScreen(false);
    settings.SetBoot(BootDevice::HardDisk);
    settings.SetExtraOptions("");
    files.SaveConfig();
    EXPECT_EQ(ReadFile("machine0.ini"), "111110\r\n");
}

// Nine further lines: more than the reader used to look at.
TEST_F(SettingsTest, EveryFurtherLineComesBackInTheOrderOfItsKeys)
{
    files.RestoreAtStartup();
    // The prefix makes each text differ from the list's initial one, so a text that comes back can
    // only have been read from its key line. With all five lists typed, the code is -1 five times
    // and the switch 0.
    for (const ListField& list : ListFields)
        settings.Type(list.field, "typed " + std::string(list.initialText));
    settings.SetAccelerate(true);
    settings.SetFullScreen(true);
    settings.SetBoot(BootDevice::CdRom);
    settings.SetExtraOptions("-no-reboot");
    files.SaveConfig();
    EXPECT_EQ(ReadFile("machine0.ini"), "-1-1-1-1-10\r\nVideoCard=typed VGA std\r\nVideoMemory=typed 16\r\n"
                                        "SoundCard=typed sb16\r\nSystemMemory=typed 16\r\nCpuModel=typed 486\r\n"
                                        "Accelerate=1\r\nFullScreen=1\r\nBoot=CdRom\r\nExtraOptions=-no-reboot\r\n");
    Start();
    for (const ListField& list : ListFields)
        EXPECT_EQ(settings.Choice(list.field).text, "typed " + std::string(list.initialText));
    EXPECT_TRUE(settings.Accelerate());
    EXPECT_TRUE(settings.FullScreen());
    EXPECT_EQ(settings.Boot(), BootDevice::CdRom);
    EXPECT_EQ(settings.ExtraOptions(), "-no-reboot");
}

// Builds numbered option lines, so that a lost, doubled or swapped piece changes the text. 40
// lines are 2350 characters; with two backslashes and a line end to escape in each, they grow to
// 2510.
std::string LongOptions(std::size_t lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines; ++i)
        text += "-device virtio-net-pci,netdev=n" + std::to_string(i) + ",romfile=C:\\roms\\nic.rom\r\n";
    return text;
}

struct OptionsCase {
    const char* name;
    std::string text;
};

void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.name; }

class ExtraOptionsText : public SettingsTest, public ::testing::WithParamInterface<OptionsCase> {};

// Whatever the box holds comes back byte for byte, however long, whatever its line ends and
// backslashes; and the store reads every line of it back whole.
TEST_P(ExtraOptionsText, ComesBackExactlyAsTyped)
{
    const std::string& text = GetParam().text;
    files.RestoreAtStartup();
    settings.SetExtraOptions(text);
    files.SaveConfig();
    const std::string profile = ReadFile("machine0.ini");
    // Visits each CRLF-ended line; end - start is its length without the line end. A text longer
    // than LongestLine therefore has to be spread over several lines of the profile, and the
    // escapes count towards the limit.
    for (std::size_t start = 0, end; (end = profile.find("\r\n", start)) != std::string::npos; start = end + 2)
        EXPECT_LE(end - start, LineStore::LongestLine);

    Start();
    EXPECT_EQ(settings.ExtraOptions(), text);
    EXPECT_FALSE(files.MachineUnsaved());
}

// The short texts would come back changed if line ends were unified or if a real backslash before
// r or n were taken for an escape. The two long cases put escaped characters around the place
// where a line may be cut: 1501 backslashes become 3002 characters, and a cut between the two
// halves of a pair must not alter the text.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExtraOptionsText,
    ::testing::Values(OptionsCase{"OneLine", "-snapshot"}, OptionsCase{"LineFeeds", "-append \"a\nb\"\n"},
                      OptionsCase{"CarriageReturnAlone", "\r"}, OptionsCase{"LineEndsOnly", "\n\n\r\n"},
                      OptionsCase{"BackslashesBeforeLetters", "C:\\new\\raw \\r is no line end\\"},
                      OptionsCase{"EscapedLookingText", "\\\\n"}, OptionsCase{"Utf8AndTab", "caf\xc3\xa9\t-boot n"},
                      OptionsCase{"ManyLines", LongOptions(40)},
                      OptionsCase{"EscapesAcrossAPieceEnd", std::string(997, 'x') + "\\" + std::string(1500, '\\')},
                      OptionsCase{"LineEndsAcrossAPieceEnd", std::string(985, 'y') + "\n\n\n" + std::string(30, '\\')}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether Save Config would write other than it last wrote or start-up read: what the machine
// profile holds counts, the program settings that only config.ini keeps do not.
TEST_F(SettingsTest, TheMachineIsUnsavedWhileItDiffersFromTheProfileLastWrittenOrRead)
{
    WriteFile("config.ini", "5\r\n6\r\n1\r\nE:\\QEMU\r\n\r\n0\r\nEOF\r\n");
    // Reads as video card 0, video memory 3, sound card 1, system memory 5, CPU 15 and the 64-bit
    // switch on. The changes below are chosen to differ from this; picking sound card 1, for
    // example, would change nothing.
    WriteFile("machine0.ini", "0315151\r\n");
    WriteFile("HDD.ini", "disk.qcow2\r\n");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"list", [&] { settings.Pick(Field::SoundCard, 0); }},
        {"typed", [&] { settings.Type(Field::CpuModel, "host"); }},
        {"64 bit", [&] { settings.SetUse64Bit(false); }},
        {"disk", [&] { settings.SetHardDiskImage("other.qcow2"); }},
        {"cd", [&] { settings.SetCdImage("cd.iso"); }},
        {"full screen", [&] { settings.SetFullScreen(true); }},
        {"boot", [&] { settings.SetBoot(BootDevice::CdRom); }},
        {"options", [&] { settings.SetExtraOptions("-snapshot"); }},
        {"accelerate", [&] { settings.SetAccelerate(true); }},
    };
    // Each round saves its change, so the next Start() reads a machine that already contains the
    // earlier ones. That works because each entry still alters something at its turn.
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Start();
        EXPECT_FALSE(files.MachineUnsaved());
        change();
        EXPECT_TRUE(files.MachineUnsaved());
        files.SaveConfig();
        EXPECT_FALSE(files.MachineUnsaved());
    }
    Start();
    settings.SetUsbMouse(true);
    settings.SetEmulatorFolder("F:\\QEMU");
    EXPECT_FALSE(files.MachineUnsaved()) << "config.ini's own settings are written by Exit";
    const std::string disk = settings.HardDiskImage();
    // The state is found by comparing values and not by remembering that a setter was called, so
    // restoring the old path makes the machine count as saved again.
    settings.SetHardDiskImage("third.qcow2");
    settings.SetHardDiskImage(disk);
    EXPECT_FALSE(files.MachineUnsaved()) << "changed and changed back";
}

// Content for config.ini and the three settings expected from it. An absent folder value is not
// the same as an empty one: absent means the host's default folder, empty means that an empty line
// was stored.
struct ConfigLinesCase {
    const char* name;
    std::string config;
    std::optional<std::string> folder; // nothing: the conventions' own folder
    bool use64Bit;
    bool usbMouse;
};

void PrintTo(const ConfigLinesCase& c, std::ostream* out) { *out << c.name; }

class ConfigLines : public SettingsTest,
                    public ::testing::WithParamInterface<std::tuple<ConfigLinesCase, bool /*windows*/>> {};

// A line that is not there keeps its field as start-up made it; a line that is there but empty
// still means what it says (an empty folder, a switch turned off).
TEST_P(ConfigLines, MissingLinesKeepTheFieldsAsTheyStarted)
{
    const auto& [lines, windows] = GetParam();
    const HostConventions host = windows ? HostConventions::Windows() : HostConventions::Posix();
    WriteFile("config.ini", lines.config);
    WriteFile("machine0.ini", "000000\r\n");
    // The fixture's own objects are not used here because the host conventions are part of the
    // parameter. Window and settings are declared first, as the temporary SettingsFiles works on
    // them until the end of its statement.
    RecordingWindow startWindow;
    MachineSettings started(host);
    SettingsFiles(started, startWindow, host).RestoreAtStartup();

    EXPECT_EQ(started.EmulatorFolder(), lines.folder.value_or(host.defaultEmulatorFolder));
    EXPECT_EQ(started.Use64Bit(), lines.use64Bit);
    EXPECT_EQ(started.UsbMouse(), lines.usbMouse);
    EXPECT_EQ(started.CpuModel().text, "486") << "the profile is still restored";
}

// Runs the six contents under both conventions, twelve tests in all. An existing but empty
// config.ini leaves the 64-bit switch on, as it started, whereas a missing file turns it off. An
// empty third line also means off, and an empty fourth line gives an empty folder and not the
// default one.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigLines,
    ::testing::Combine(
        ::testing::Values(ConfigLinesCase{"Empty", "", std::nullopt, true, false},
                          ConfigLinesCase{"PositionOnly", "12\r\n34\r\n", std::nullopt, true, false},
                          ConfigLinesCase{"CutAfterTheSwitch", "12\r\n34\r\n0\r\n", std::nullopt, false, false},
                          ConfigLinesCase{"EmptyFolderLine", "12\r\n34\r\n1\r\n\r\n", "", true, false},
                          ConfigLinesCase{"EmptySwitchLines", "12\r\n34\r\n\r\nF\r\n\r\n\r\nEOF\r\n", "F", false,
                                          false},
                          ConfigLinesCase{"Whole", "12\r\n34\r\n0\r\nF\r\n\r\n1\r\nEOF\r\n", "F", false, true}),
        ::testing::Bool()),
    [](const auto& info) {
        // The suffix keeps the names unique, since each case appears once per host; GoogleTest
        // rejects duplicate names in a suite.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Windows" : "Posix");
    });

struct DamagedCase {
    const char* name;
    std::string config;
    std::string profile;
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedFiles : public SettingsTest, public ::testing::WithParamInterface<DamagedCase> {};

// Whatever the files hold, start-up ends with a usable window and writes nothing.
TEST_P(DamagedFiles, StartUpRestoresWhatItCanAndWritesNothing)
{
    WriteFile("config.ini", GetParam().config);
    WriteFile("machine0.ini", GetParam().profile);
    WriteFile("HDD.ini", "disk.qcow2\r\n");
    Start();
    // Compared byte for byte, so a start that repaired or rewrote a damaged file would fail here.
    EXPECT_EQ(ReadFile("config.ini"), GetParam().config);
    EXPECT_EQ(ReadFile("machine0.ini"), GetParam().profile);
    EXPECT_EQ(settings.HardDiskImage(), "disk.qcow2") << "paths are restored whatever the profile holds";
}

// Line n holds the number n, 1200 lines in all, so a file far longer than a real one still starts
// with readable numbers.
std::string ManyLines()
{
    std::string text;
    for (int i = 1; i <= 1200; ++i)
        text += std::to_string(i) + "\r\n";
    return text;
}

// The binary texts are built with explicit lengths because they contain a zero byte, at which a
// plain literal would end. The byte order marks are separate literals because a hex escape takes
// in every hex digit after it: joined up, the 12 or the 111111 behind the mark would become part
// of its last escape.
INSTANTIATE_TEST_SUITE_P(Files, DamagedFiles,
                         ::testing::Values(DamagedCase{"Empty", "", ""},
                                           DamagedCase{"Binary", std::string("\x00\xff\x01\r\n\x7f\x80", 7),
                                                       std::string("\x01\x00\xfe", 3)},
                                           DamagedCase{"ByteOrderMark",
                                                       "\xEF\xBB\xBF"
                                                       "12\r\n34\r\n1\r\nE:\\Q\r\n\r\n1\r\nEOF\r\n",
                                                       "\xEF\xBB\xBF"
                                                       "111111\r\n"},
                                           DamagedCase{"LineFeedsOnly", "12\n34\n1\nE:\\Q\n\n1\nEOF\n", "0000181\n"},
                                           DamagedCase{"ManyLines", ManyLines(), ManyLines()},
                                           DamagedCase{"MissingLines", "12\r\n", "00\r\n"},
                                           DamagedCase{"HugeNumbers", "99999999999\r\n-\r\n", "99999999999\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, DamagedValuesSkipOnlyThemselves)
{
    // The first line has no digits and the second exceeds the largest 32-bit int, 2147483647, so
    // top and left keep the 1 set below. The lines behind them are still read at their own
    // positions.
    WriteFile("config.ini", "no digits\r\n99999999999\r\n1\r\nE:\\QEMU\r\n\r\n1\r\nEOF\r\n");
    WriteFile("machine0.ini", "x1\r\n");
    WriteFile("HDD.ini", "disk.qcow2\r\n");
    WriteFile("CDROM.ini", "cd.iso\r\n");
    window.top = 1;
    window.left = 1;
    files.RestoreAtStartup();

    EXPECT_EQ(window.top, 1);
    EXPECT_EQ(window.left, 1);
    EXPECT_EQ(settings.EmulatorFolder(), "E:\\QEMU");
    // Index -1 with the initial text is the state before any restore. It differs from the default
    // machine, whose CPU is "athlon": a damaged profile is not replaced by the defaults.
    EXPECT_EQ(settings.CpuModel(), (ListChoice{-1, "486"})) << "an unreadable code leaves the list choices";
    EXPECT_EQ(settings.VideoCard(), (ListChoice{-1, "VGA std"}));
    EXPECT_EQ(settings.HardDiskImage(), "disk.qcow2");
    EXPECT_EQ(settings.CdImage(), "cd.iso");
    EXPECT_TRUE(settings.Use64Bit());
    EXPECT_TRUE(settings.UsbMouse());
}

TEST_F(SettingsTest, LineFeedOnlyFilesReadLikeCrLfFiles)
{
    // The same fields as in the CRLF files. A reader that needed the CR would miss the lines, and
    // one that split them wrongly would leave stray characters in the paths.
    WriteFile("config.ini", "12\n34\n1\nE:\\QEMU\n\n1\nEOF\n");
    WriteFile("machine0.ini", "0000181\n");
    WriteFile("HDD.ini", "disk.qcow2\n");
    Start();
    EXPECT_EQ(window.top, 12);
    EXPECT_EQ(window.left, 34);
    EXPECT_EQ(settings.EmulatorFolder(), "E:\\QEMU");
    EXPECT_EQ(settings.CpuModel().text, "Haswell");
    EXPECT_EQ(settings.HardDiskImage(), "disk.qcow2");
    EXPECT_TRUE(settings.UsbMouse());
}

TEST_F(SettingsTest, FoldersNamedLikeTheFilesCountAsMissing)
{
    // A directory can neither be read nor overwritten as a file, which makes it a simple way to
    // produce both a missing file and a failing save.
    std::filesystem::create_directory("config.ini");
    WriteFile("machine0.ini", "000000\r\n");
    Start();
    EXPECT_EQ(ReadFile("machine0.ini"), "000000\r\n");
    EXPECT_EQ(settings.CpuModel().text, "486");
    EXPECT_FALSE(settings.Use64Bit()) << "read as without config.ini";

    std::filesystem::remove("machine0.ini");
    for (const char* name : {"machine0.ini", "HDD.ini", "CDROM.ini"})
        std::filesystem::create_directory(name);
    // With all three profile names taken by directories this counts as a first start, and its save
    // fails. The error arrives only after the default machine has been restored, so the settings
    // and the indicator can be checked behind it.
    EXPECT_THROW(Start(), LineStore::SaveError) << "a first start's profile that cannot be saved";
    EXPECT_EQ(settings.CpuModel().text, "athlon");
    EXPECT_EQ(settings.HardDiskImage(), "*.qcow2");
    EXPECT_EQ(window.indicatorCalls, (std::vector<std::string>{"off", "stop"})) << "restored to its end all the same";
}

} // namespace
} // namespace fendrel::test

namespace fendrel::test {
namespace {

// Gives the message of a failed save, or "saved" when nothing was thrown. That word does not begin
// with "Could not save", so an unexpected success fails the caller's comparison. Other exceptions
// pass through and fail the test.
std::string SaveFailure(const std::function<void()>& save)
{
    try {
        save();
    } catch (const LineStore::SaveError& error) {
        return error.what();
    }
    return "saved";
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenIsReportedWithItsFolderAndKeepsTheOthers)
{
    files.RestoreAtStartup();
    std::filesystem::remove("HDD.ini");
    std::filesystem::create_directory("HDD.ini");
    settings.Pick(Field::SoundCard, 2);
    const std::string folder = std::filesystem::current_path().string();
    const std::string failure = SaveFailure([&] { files.SaveMachine(); });
    // rfind with position 0 tests for a prefix. What follows the colon is left open and only shown
    // on failure.
    EXPECT_EQ(failure.rfind("Could not save HDD.ini in " + folder + ": ", 0), 0u) << failure;
    EXPECT_EQ(failure.find("\n"), std::string::npos) << "no advice was given";
    // The new sound card index 2 is on disk although HDD.ini failed: one failing file does not
    // stop the rest of the machine from being saved. The machine still counts as unsaved, because
    // its disk path was not written.
    EXPECT_EQ(ReadFile("machine0.ini"), "112110\r\n");
    EXPECT_TRUE(files.MachineUnsaved()) << "the machine is not saved as a whole";

    std::filesystem::create_directory("config.ini");
    RecordingWindow advisedWindow;
    // Works on the same settings but is given an advice text, which is added to the error after an
    // empty line. The object above has none, so its message stays on one line.
    SettingsFiles advised(settings, advisedWindow, HostConventions::Windows(), "Keep them elsewhere.");
    const std::string advisedFailure = SaveFailure([&] { advised.Exit(); });
    EXPECT_EQ(advisedFailure.rfind("Could not save config.ini in " + folder + ": ", 0), 0u) << advisedFailure;
    EXPECT_TRUE(advisedFailure.ends_with("\n\nKeep them elsewhere.")) << advisedFailure;
}

} // namespace
} // namespace fendrel::test
