// Launches the real emulators from machine settings and asks each over QMP what it really got.
#include "machine/Launch.h"
#include "platform/Process.h"
#include "platform/ProgramInfo.h"
#include "tests/e2e/QmpClient.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <set>

namespace fendrel {
namespace {

using testing::QmpClient;

// None leaves the hard disk setting untouched, while RestoredEmpty sets it to an empty path. Both
// must end in a machine without a hard disk.
enum class Disk { None, Qcow2, RestoredEmpty };
enum class Cd { Empty, Image };

// One row of settings, written as the text a user would enter. Memory and video memory are in MiB;
// the test turns them into numbers to compare them with the emulator's answers.
struct Machine {
    const char* name;
    bool use64Bit;
    const char* cpu;
    const char* memory;
    const char* videoCard;
    const char* videoMemory;
    const char* soundCard;
    bool usbMouse;
    bool fullScreen;
    Disk disk;
    Cd cd;
    BootDevice boot;
};

// Names the machine in test output.
void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.name; }

using enum BootDevice;

// The name of a row becomes part of its test's name. Rows 0 and 4 are also used by position in the
// tests at the end, so new rows belong after them. Row 4 must stay without a hard disk, because
// two emulators run from it at once.
const Machine Machines[] = {
    {"AthlonBochsAdlib", true, "athlon", "16", "Bochs", "16", "adlib", false, false, Disk::Qcow2, Cd::Empty, HardDisk},
    {"Pentium3VgaNoSound", false, "pentium3", "512", "VGA", "64", "none", true, true, Disk::Qcow2, Cd::Empty, CdRom},
    {"Core2duoVirtioVgaSb16", true, "core2duo", "128", "Virtio vga", "16", "sb16", false, false, Disk::Qcow2, Cd::Image,
     CdRom},
    {"PhenomVirtioGpuEs1370", true, "phenom", "256", "Virtio GPU", "16", "es1370", true, false, Disk::Qcow2, Cd::Image,
     HardDisk},
    {"N270QxlAc97", false, "n270", "64", "qxl VGA", "16", "ac97", false, false, Disk::None, Cd::Image, CdRom},
    {"HaswellCirrusAllCards", true, "Haswell", "1024", "Cirrus vga", "16", "all", false, false, Disk::Qcow2, Cd::Empty,
     HardDisk},
    {"OpteronG3AtiSb16", false, "Opteron_G3", "2048", "ATI vga", "16", "sb16", true, false, Disk::Qcow2, Cd::Empty,
     HardDisk},
    {"Kvm64Ramfb", true, "kvm64", "4096", "ramfb", "16", "adlib", false, false, Disk::None, Cd::Image, CdRom},
    {"PentiumNoDisplay", false, "pentium", "8", "no display device", "16", "none", false, false, Disk::Qcow2, Cd::Empty,
     HardDisk},
    {"InitialMachine486", false, "486", "32", "VGA std", "16", "sb16", false, false, Disk::Qcow2, Cd::Empty, HardDisk},
    {"IvyBridgeVga256", true, "IvyBridge", "4096", "VGA", "256", "es1370", true, false, Disk::Qcow2, Cd::Image,
     HardDisk},
    {"TypedQemu64Memory96", true, "qemu64", "96", "VGA", "32", "ac97", false, false, Disk::Qcow2, Cd::Empty, HardDisk},
    {"HardDiskRestoredEmpty", true, "coreduo", "64", "Bochs", "16", "none", false, false, Disk::RestoredEmpty,
     Cd::Image, HardDisk},
};

// The emulator's own type names for what the command line asks for.
const std::map<std::string, QString> DisplayTypes{
    {"VGA", "VGA"},
    {"Bochs", "bochs-display"},
    {"Virtio vga", "virtio-vga"},
    {"Virtio GPU", "virtio-gpu-pci"},
    {"qxl VGA", "qxl-vga"},
    {"Cirrus vga", "cirrus-vga"},
    {"ATI vga", "ati-vga"},
    {"ramfb", "ramfb"},
    {"VGA std", "VGA"}, // no display option: the emulator's default card
};
// "none" and "all" have no entry: the test treats "all" as every type listed here, and "none"
// matches nothing, which leaves the expected set empty.
const std::map<std::string, QString> SoundTypes{
    {"sb16", "sb16"}, {"adlib", "adlib"}, {"es1370", "ES1370"}, {"ac97", "AC97"}};

// Several objects of one type collapse into one entry, so a count on the result tells presence and
// not number.
std::set<QString> TypesOf(const std::map<QString, QString>& objects)
{
    std::set<QString> types;
    for (const auto& [path, type] : objects)
        types.insert(type);
    return types;
}

// An absent drive gives an empty object. A drive without a medium is still found, but has no
// "inserted" member, and the tests rely on that difference.
QJsonObject BlockDevice(const QJsonArray& devices, const QString& name)
{
    for (const QJsonValue device : devices)
        if (device["device"].toString() == name)
            return device.toObject();
    return {};
}

// One emulator started by a test: asked through QMP, and ended when the test is done, failed or not.
class RunningEmulator {
public:
    // Connecting comes first because the open socket is the sign that the pid file is complete. If
    // the file cannot be read, the pid stays empty and the destructor reports it.
    RunningEmulator(const QString& socketPath, const QString& pidPath)
    {
        qmp_.Connect(socketPath);
        QFile pidFile(pidPath); // written before the socket opens
        if (pidFile.open(QIODevice::ReadOnly))
            pid_ = QString(pidFile.readAll()).trimmed();
    }
    ~RunningEmulator()
    {
        // An exception leaving a destructor would end the whole test program, so a failed quit is
        // recorded as a test failure instead and the wait below still takes place.
        try {
            qmp_.Quit();
        } catch (const QmpClient::QmpError& error) {
            ADD_FAILURE() << error.what();
        }
        // Gone from /proc means ended and reaped: no zombie is left behind.
        EXPECT_FALSE(pid_.isEmpty()) << "no pid file";
        // With an empty pid the path would be /proc/ itself, which is always there, and the wait
        // could only run out.
        if (!pid_.isEmpty()) {
            EXPECT_TRUE(testing::WaitUntil([&] { return !QFile::exists("/proc/" + pid_); })) << pid_.toStdString();
        }
    }
    RunningEmulator(const RunningEmulator&) = delete;
    RunningEmulator& operator=(const RunningEmulator&) = delete;

    QmpClient& Qmp() { return qmp_; }

private:
    QmpClient qmp_;
    QString pid_;
};

class LaunchE2e : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Hosts without a sound device would make some cards fail; the children inherit this.
        setenv("QEMU_AUDIO_DRV", "none", 1);
    }

    // Both the folder and the file names contain a blank, so each launch with an image also checks
    // that its path reaches the emulator in one piece. A missing or failing qemu-img stops the
    // test here.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkpath("vm images"));
        diskPath_ = folder_.filePath("vm images/disk one.qcow2").toStdString();
        cdPath_ = folder_.filePath("vm images/cd one.iso").toStdString();
        ASSERT_EQ(QProcess::execute("/usr/bin/qemu-img",
                                    {"create", "-q", "-f", "qcow2", QString::fromStdString(diskPath_), "64M"}),
                  0);
        ASSERT_EQ(QProcess::execute("/usr/bin/qemu-img",
                                    {"create", "-q", "-f", "raw", QString::fromStdString(cdPath_), "1M"}),
                  0);
    }

    // Socket and pid file are named after the emulator, so two of them can run in one folder
    // without meeting.
    QString SocketPath(const QString& name) const { return folder_.filePath(name + ".sock"); }
    QString PidPath(const QString& name) const { return folder_.filePath(name + ".pid"); }

    // Control options for the test: no window, paused, its pid, and a QMP socket to ask through.
    std::string ControlOptions(const QString& name) const
    {
        // The socket and pid paths go in without quotes. They lie directly in the test's folder
        // and not in "vm images", so the test adds no blank to them. With wait=off the emulator
        // starts without waiting for a client to connect.
        return "-display none -S -serial null -monitor none -pidfile " + PidPath(name).toStdString() +
               " -qmp unix:" + SocketPath(name).toStdString() + ",server=on,wait=off";
    }

    // Call this after Launch and with the name given to Settings, since both paths are derived
    // from it. The caller owns the emulator, which ends when the pointer goes.
    std::unique_ptr<RunningEmulator> Emulator(const QString& name = "qemu") const
    {
        return std::make_unique<RunningEmulator>(SocketPath(name), PidPath(name));
    }

    MachineSettings Settings(const Machine& machine, const QString& name = "qemu") const
    {
        MachineSettings settings(HostConventions::Posix());
        settings.SetUse64Bit(machine.use64Bit);
        settings.Type(Field::CpuModel, machine.cpu);
        settings.Type(Field::SystemMemory, machine.memory);
        settings.Type(Field::VideoCard, machine.videoCard);
        settings.Type(Field::VideoMemory, machine.videoMemory);
        settings.Type(Field::SoundCard, machine.soundCard);
        settings.SetUsbMouse(machine.usbMouse);
        settings.SetFullScreen(machine.fullScreen);
        if (machine.disk == Disk::Qcow2)
            settings.SetHardDiskImage(diskPath_);
        // Unlike None, this calls the setter, as when a saved machine without a disk is loaded
        // again.
        if (machine.disk == Disk::RestoredEmpty)
            settings.SetHardDiskImage("");
        if (machine.cd == Cd::Image)
            settings.SetCdImage(cdPath_);
        settings.SetBoot(machine.boot);
        settings.SetExtraOptions(ControlOptions(name));
        return settings;
    }

    // Launches as the Launch button does and returns the line that was started.
    std::string Launch(const MachineSettings& settings)
    {
        const LaunchDecision decision = LaunchMachine(settings, platform::FileExists, HostConventions::Posix());
        EXPECT_FALSE(decision.Refused()) << decision.refusal;
        // Throws StartProcessError when the program cannot be started, so a returned line belongs
        // to a process that did start.
        platform::StartProcess(decision.line);
        return decision.line.Render();
    }

    // Removed with the fixture. The emulators are locals of the test bodies and have ended by
    // then, so none still uses a file in it.
    QTemporaryDir folder_{QDir::tempPath() + "/fendrel-e2e-XXXXXX"};
    std::string diskPath_;
    std::string cdPath_;
};

class LaunchedMachine : public LaunchE2e, public ::testing::WithParamInterface<Machine> {};

TEST_P(LaunchedMachine, EmulatorGetsWhatTheSettingsSay)
{
    const Machine& machine = GetParam();
    const std::string line = Launch(Settings(machine));
    SCOPED_TRACE(line);
    const auto emulator = Emulator();
    QmpClient& qmp = emulator->Qmp();

    const QJsonArray cpus = qmp.Execute("query-cpus-fast").toArray();
    // Settings never sets a processor count, so two is what a machine gets by default.
    ASSERT_EQ(cpus.size(), 2);
    // The type name joins model and target: athlon on the 64-bit emulator is athlon-x86_64-cpu,
    // pentium3 on the other is pentium3-i386-cpu.
    const QString cpuType = QString(machine.cpu) + (machine.use64Bit ? "-x86_64-cpu" : "-i386-cpu");
    for (const QJsonValue cpu : cpus)
        EXPECT_EQ(qmp.Execute("qom-get", {{"path", cpu["qom-path"]}, {"property", "type"}}).toString(), cpuType);

    // "16" becomes 16777216 bytes. The 64-bit conversion matters for "4096", which is 4294967296
    // and just beyond 32 bits.
    const qint64 memoryBytes = QString(machine.memory).toLongLong() * 1024 * 1024;
    EXPECT_EQ(qmp.Execute("query-memory-size-summary")["base-memory"].toInteger(), memoryBytes);

    const std::map<QString, QString> objects = qmp.ObjectTypes();
    const std::set<QString> types = TypesOf(objects);
    // Only types known from DisplayTypes are gathered, so the many other objects of the machine
    // play no part.
    std::set<QString> displays;
    for (const auto& [card, type] : DisplayTypes)
        if (types.count(type))
            displays.insert(type);
    const auto display = DisplayTypes.find(machine.videoCard);
    // A card without an entry, "no display device", must leave the machine with none of the known
    // displays. For the others the test asks only that the expected type is there.
    if (display == DisplayTypes.end())
        EXPECT_TRUE(displays.empty()) << "display devices: " << displays.size();
    else
        EXPECT_EQ(displays.count(display->second), 1U) << machine.videoCard;
    // Video memory is checked for this card alone. "VGA std" yields the same device type but is
    // the emulator's default card, so it is left out.
    if (std::string(machine.videoCard) == "VGA") {
        for (const auto& [path, type] : objects) {
            if (type == "VGA") {
                EXPECT_EQ(qmp.Execute("qom-get", {{"path", path}, {"property", "vgamem_mb"}}).toInt(),
                          QString(machine.videoMemory).toInt());
            }
        }
    }

    // Comparing whole sets catches a surplus card as well as a missing one: "sb16" expects just
    // that type, "all" expects four.
    std::set<QString> expectedSound;
    std::set<QString> sound;
    for (const auto& [card, type] : SoundTypes) {
        if (machine.soundCard == card || std::string(machine.soundCard) == "all")
            expectedSound.insert(type);
        if (types.count(type))
            sound.insert(type);
    }
    EXPECT_EQ(sound, expectedSound);

    // No setting in the table asks for this network card; each machine is expected to have it.
    EXPECT_EQ(types.count("pcnet"), 1U);
    EXPECT_EQ(types.count("usb-mouse"), machine.usbMouse ? 1U : 0U);

    const QJsonArray drives = qmp.Execute("query-block").toArray();
    const QJsonObject hardDisk = BlockDevice(drives, "ide0-hd0");
    if (machine.disk == Disk::Qcow2) {
        EXPECT_EQ(hardDisk["inserted"]["file"].toString().toStdString(), diskPath_);
        EXPECT_EQ(hardDisk["inserted"]["drv"].toString(), "qcow2");
    } else {
        EXPECT_TRUE(hardDisk.isEmpty());
    }
    const QJsonObject cd = BlockDevice(drives, "ide1-cd0");
    // The CD drive is there even without an image; only its "inserted" member depends on one.
    ASSERT_FALSE(cd.isEmpty());
    if (machine.cd == Cd::Image)
        EXPECT_EQ(cd["inserted"]["file"].toString().toStdString(), cdPath_);
    else
        EXPECT_FALSE(cd.contains("inserted"));

    // The letters are drives in the order tried: d is the CD, c the hard disk and a the floppy.
    // Booting from CD names d alone, while the hard disk case expects all three with c first.
    EXPECT_EQ(qmp.Execute("qom-get", {{"path", "/machine"}, {"property", "boot"}})["order"].toString(),
              machine.boot == CdRom ? "d" : "cad");
}

// GoogleTest builds the test names from these, so each must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, LaunchedMachine, ::testing::ValuesIn(Machines),
                         [](const ::testing::TestParamInfo<Machine>& info) { return info.param.name; });

TEST_F(LaunchE2e, AMissingEmulatorFailsAndTheNextLaunchWorks)
{
    MachineSettings settings = Settings(Machines[0]);
    settings.SetEmulatorFolder(folder_.filePath("no qemu here").toStdString());
    std::string echoed;
    try {
        echoed = Launch(settings);
        // Reached only if the start did not throw; FAIL then leaves the test at once.
        FAIL() << "started " << echoed;
    } catch (const platform::StartProcessError& failure) {
        // The expected text is rebuilt from the same settings. The 2 at its end is the system's
        // error number for a file that does not exist.
        EXPECT_EQ(std::string(failure.what()),
                  "Failed to execute " + BuildCommandLine(settings, HostConventions::Posix()).Render() + " : 2");
    }

    settings.SetEmulatorFolder("/usr/bin");
    Launch(settings);
    // The temporary emulator lives to the end of this statement: it is asked, then ended and
    // waited for. It reports "prelaunch" because -S keeps the guest from starting.
    EXPECT_EQ(Emulator()->Qmp().Execute("query-status")["status"].toString(), "prelaunch");
}

TEST_F(LaunchE2e, TwoEmulatorsRunSideBySide)
{
    // The row has only a CD image, which both can read. A shared writable disk would be locked by
    // the first emulator and make the second fail.
    MachineSettings first = Settings(Machines[4], "first");
    MachineSettings second = Settings(Machines[4], "second");
    second.SetUse64Bit(true);
    Launch(first);
    Launch(second);
    // Both are launched before either is asked, and both objects live to the end of the test, so
    // the answers come from two emulators running at the same time.
    const auto firstEmulator = Emulator("first");
    const auto secondEmulator = Emulator("second");
    EXPECT_EQ(firstEmulator->Qmp().Execute("query-target")["arch"].toString(), "i386");
    EXPECT_EQ(secondEmulator->Qmp().Execute("query-target")["arch"].toString(), "x86_64");
}

} // namespace
} // namespace fendrel
