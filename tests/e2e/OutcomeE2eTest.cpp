// What the user sees of the real emulator and qemu-img once they have run: their own error texts,
// the conversion's progress, and an emulator that runs on after the program has ended.
#include "machine/Acceleration.h"
#include "machine/Launch.h"
#include "qt/app/Program.h"
#include "qt/infowindows/DebugWindow.h"
#include "tests/e2e/QemuImg.h"
#include "tests/e2e/QmpClient.h"
#include "tests/support/CacheFolder.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressBar>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace fendrel {
namespace {

using testing::QmpClient;

// An emulator's pid from its pid file; ended when gone, or a zombie left to a parent that is gone.
bool HasEnded(const QString& pid)
{
    QFile status("/proc/" + pid + "/stat");
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = status.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

// The whole program with the real programs of /usr/bin, boxes answered by script, and program
// logs kept in a private cache folder. Images go to a folder with a blank in its name.
class OutcomeE2eTest : public test::GuiTest {
protected:
    static void SetUpTestSuite()
    {
        // Hosts without a sound device would make some cards fail; the children inherit this.
        setenv("QEMU_AUDIO_DRV", "none", 1);
    }

    OutcomeE2eTest()
    {
        std::filesystem::create_directory(folder.PathOf("my vms"));
        program.Show();
        program.mainWindow.Settings().SetEmulatorFolder("/usr/bin");
        program.mainWindow.Settings().SetUse64Bit(true);
    }

    std::string VmPath(const std::string& name) const { return folder.PathOf("my vms/" + name); }
    QString FilePath(const std::string& name) const { return QString::fromStdString(folder.PathOf(name)); }

    void MakeImage(const std::string& path, const QString& format, const QString& size)
    {
        ASSERT_EQ(test::RunQemuTool("qemu-img", {"create", "-q", "-f", format, QString::fromStdString(path), size}), 0);
    }

    void Click(const char* name) { program.mainWindow.findChild<QAbstractButton*>(name)->click(); }
    void Browse(const char* button, const std::string& answer)
    {
        dialogs.Answer(answer);
        Click(button);
    }

    // Control options for the test: no window, paused, its pid, and a QMP socket to ask through.
    std::string ControlOptions(const std::string& name) const
    {
        return "-display none -S -pidfile " + folder.PathOf(name + ".pid") +
               " -qmp unix:" + folder.PathOf(name + ".sock") + ",server=on,wait=off";
    }

    // Launches the image with extra options, as the user does, and gives the line started.
    std::string Launch(const std::string& image, const std::string& options)
    {
        MachineSettings& settings = program.mainWindow.Settings();
        settings.SetHardDiskImage(image);
        settings.SetExtraOptions(options);
        Click("SpeedButton2");
        return BuildCommandLine(settings).Render();
    }

    // Ends a paused emulator over its QMP connection and waits until it is gone.
    void Quit(QmpClient& qmp, const std::string& name)
    {
        QFile pidFile(FilePath(name + ".pid")); // removed by the emulator as it ends
        ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
        const QString pid = QString(pidFile.readAll()).trimmed();
        qmp.Quit();
        EXPECT_TRUE(test::Eventually([&] { return HasEnded(pid); })) << pid.toStdString();
    }

    test::CacheFolder cache;
    test::ScriptedDialogs dialogs;
    Program program{dialogs, ProgramRunner::Native()};
};

TEST_F(OutcomeE2eTest, ABadOptionShowsTheEmulatorsOwnErrorAndTheLine)
{
    const std::string image = VmPath("disk.qcow2");
    MakeImage(image, "qcow2", "64M");
    const std::string line = Launch(image, "-display none -no-such-option");

    ASSERT_TRUE(test::Eventually([&] { return !dialogs.Errors().empty(); }));
    EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{"qemu-system-x86_64: -no-such-option: invalid option\n\n"
                                                         "Command line: " +
                                                         line});
}

TEST_F(OutcomeE2eTest, ASecondLaunchOfAnImageThatARunningEmulatorHoldsShowsTheLockError)
{
    const std::string image = VmPath("held disk.qcow2");
    MakeImage(image, "qcow2", "64M");
    Launch(image, ControlOptions("holder"));
    QmpClient holder;
    holder.Connect(FilePath("holder.sock")); // the image is held from here on

    const std::string line = Launch(image, "-display none");
    ASSERT_TRUE(test::Eventually([&] { return !dialogs.Errors().empty(); }));
    EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{"qemu-system-x86_64: -hda " + image +
                                                         ": Failed to get \"write\" lock\n"
                                                         "Is another process using the image [" +
                                                         image + "]?\n\nCommand line: " + line});
    EXPECT_EQ(holder.Execute("query-status")["status"].toString(), "prelaunch") << "the first one runs on";
    Quit(holder, "holder");
}

TEST_F(OutcomeE2eTest, AMissingEmulatorIsNamedAndNothingStarts)
{
    const std::string nowhere = folder.PathOf("no qemu here");
    program.mainWindow.Settings().SetEmulatorFolder(nowhere);
    const std::string image = VmPath("disk.qcow2");
    MakeImage(image, "qcow2", "64M");
    Launch(image, ControlOptions("never"));

    EXPECT_EQ(dialogs.Errors(),
              std::vector<std::string>{"qemu-system-x86_64 was not found in the QEMU base folder " + nowhere});
    EXPECT_TRUE(std::filesystem::is_empty(cache.Path())) << "no log: nothing started";
}

// The real program from start to Exit in a folder of its own; its emulator is asked afterwards.
TEST_F(OutcomeE2eTest, AGoodLaunchShowsNothingAndRunsOnAfterTheProgramHasEnded)
{
    const std::string image = VmPath("good disk.qcow2");
    MakeImage(image, "qcow2", "64M");
    const QString runFolder = FilePath("run");
    ASSERT_TRUE(QDir().mkpath(runFolder));
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream((runFolder + "/" + name).toStdString(), std::ios::binary) << text;
    };
    write("config.ini", "5\r\n5\r\n1\r\n/usr/bin\r\n\r\n0\r\nEOF\r\n");
    write("machine0.ini", "005301\r\n"); // VGA, 16 MB video memory, no sound, 64 MB, 486, 64-bit
    write("HDD.ini", image + "\r\n");
    write("CDROM.ini", "\r\n");

    QProcess fendrel;
    fendrel.setWorkingDirectory(runFolder);
    fendrel.setStandardInputFile(QProcess::nullDevice());
    fendrel.start(LAUNCH_AND_EXIT, {QString::fromStdString(ControlOptions("survivor"))});
    ASSERT_TRUE(fendrel.waitForFinished(180'000));
    const std::string log = fendrel.readAllStandardOutput().toStdString();
    EXPECT_EQ(fendrel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(fendrel.exitCode(), 0) << fendrel.readAllStandardError().toStdString();
    EXPECT_NE(log.find("qemu-system-x86_64 (good disk.qcow2) started (still running after 10 s)"), std::string::npos)
        << log;
    EXPECT_TRUE(QFile::exists(runFolder + "/config.ini")) << "ended by its Exit button";

    QmpClient survivor;
    survivor.Connect(FilePath("survivor.sock"));
    EXPECT_EQ(survivor.Execute("query-status")["status"].toString(), "prelaunch");
    const auto logs = QDir(QString::fromStdString(cache.LogFolder())).entryList({"*-qemu-system-x86_64.log"});
    EXPECT_EQ(logs.size(), 1) << "its output went to a file of its own";
    Quit(survivor, "survivor");
}

// This machine has no /dev/kvm: the emulator is asked for KVM, falls back to TCG by itself and
// runs, the user is told why, and the running emulator's own answer ends the outcome line.
TEST_F(OutcomeE2eTest, AnAcceleratedLaunchWithoutKvmRunsUnderTcgAndSaysWhy)
{
    const int kvmError = access("/dev/kvm", R_OK | W_OK) == 0 ? 0 : errno;
    const std::string image = VmPath("fast disk.qcow2");
    MakeImage(image, "qcow2", "64M");
    program.mainWindow.findChild<QCheckBox*>("ChkDebug")->setChecked(true);
    program.mainWindow.findChild<QCheckBox*>("ChkAccel")->setChecked(true);
    Launch(image, ControlOptions("accelerated"));
    QmpClient qmp;
    qmp.Connect(FilePath("accelerated.sock"));
    EXPECT_EQ(qmp.Execute("query-kvm")["enabled"].toBool(), kvmError == 0);

    ASSERT_TRUE(
        test::Eventually([&] { return program.debugWindow.Log().find("(still running after ") != std::string::npos; }));
    const std::string log = program.debugWindow.Log();
    const std::string reason = KvmUnavailableReason(kvmError);
    EXPECT_EQ(dialogs.Messages(), reason.empty() ? std::vector<std::string>{} : std::vector<std::string>{reason});
    EXPECT_EQ(log.rfind(KvmCheckEcho(kvmError) + "\r\n\"/usr/bin/qemu-system-x86_64\"", 0), 0u) << log;
    EXPECT_NE(log.find(" -accel kvm -accel tcg " + ControlOptions("accelerated") + "\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" started (still running after 10 s)" + AccelerationOutcome(kvmError == 0) + "\r\n"),
              std::string::npos)
        << log;

    const auto socketStart = log.find("-qmp \"unix:") + std::string("-qmp \"unix:").size();
    const std::string ownSocket = log.substr(socketStart, log.find(',', socketStart) - socketStart);
    EXPECT_TRUE(std::filesystem::exists(ownSocket)) << ownSocket;
    Quit(qmp, "accelerated");
    EXPECT_TRUE(test::Eventually([&] { return !std::filesystem::exists(ownSocket); })) << "removed as it ended";
}

TEST_F(OutcomeE2eTest, ConversionsOfA200MegabyteImageShowProgressSideBySideAndFinish)
{
    const std::string source = VmPath("big disk.qcow2");
    MakeImage(source, "qcow2", "200M");
    ASSERT_EQ(
        test::RunQemuTool("qemu-io", {"-f", "qcow2", "-c", "write -P 0x5a 0 200M", QString::fromStdString(source)}), 0);
    auto& bar = *program.mainWindow.findChild<QProgressBar*>("PrgConvert");
    std::vector<int> values;
    std::set<QString> formats;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int value) {
        values.push_back(value);
        formats.insert(bar.format());
    });

    Browse("BtnBrowseBase1", source);
    Browse("BtnBrowseBase2", VmPath("copy.vdi"));
    Click("SpeedButton8");
    EXPECT_TRUE(bar.isVisible());
    Browse("BtnBrowseBase2", VmPath("copy.vmdk"));
    Click("SpeedButton8");
    EXPECT_EQ(bar.format(), "2 conversions %p%");

    ASSERT_TRUE(test::Eventually([&] { return bar.isHidden(); }));
    EXPECT_TRUE(dialogs.Errors().empty());
    EXPECT_TRUE(dialogs.Messages().empty()) << "a conversion that worked says nothing";
    EXPECT_TRUE(formats.count("%p%")) << "one ran on alone";
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 100) << "the last count before the bar went";
    for (const std::string format : {"vdi", "vmdk"}) {
        const std::string copy = VmPath("copy." + format);
        EXPECT_EQ(test::QemuImgInfo(copy)->format, format);
        EXPECT_TRUE(test::QemuImgSameContents(source, copy)) << copy;
    }
}

TEST_F(OutcomeE2eTest, AFailingResizeShowsQemuImgsErrorAndNoDone)
{
    const std::string vdi = VmPath("fixed.vdi");
    MakeImage(vdi, "vdi", "64M");
    const std::string held = VmPath("held.qcow2");
    MakeImage(held, "qcow2", "64M");
    Launch(held, ControlOptions("holder"));
    QmpClient holder;
    holder.Connect(FilePath("holder.sock"));

    const struct {
        std::string image, error;
    } cases[] = {
        {vdi, "qemu-img: Image format driver does not support resize"},
        {held, "qemu-img: Could not open '" + held +
                   "': Failed to get \"write\" lock\n"
                   "Is another process using the image [" +
                   held + "]?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        dialogs.Forget();
        Browse("BtnBrowseResize", c.image);
        Click("BtnResize");
        ASSERT_TRUE(test::Eventually([&] { return !dialogs.Errors().empty(); }));
        EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{c.error});
        EXPECT_TRUE(dialogs.Messages().empty()) << "no \"Done\"";
    }
    Quit(holder, "holder");
}

} // namespace
} // namespace fendrel
