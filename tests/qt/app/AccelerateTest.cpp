/*
 * Drives the Accelerate check box and follows it into the settings, the saved machine, the
 * recorded command lines, the debug log, the messages and the tool tip. SetUp only writes the
 * settings files; each test calls Start itself, so that it can first put a device file in place.
 * The device is the path in programs.kvmDevice, which is absent unless a test creates it.
 */
#include "tests/qt/app/ProgramFixture.h"

#include "machine/Acceleration.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fendrel::test {
namespace {

class AccelerateTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // The folder is /usr/bin, which Defaults leave as it is. With another folder, Defaults
        // would start the blinking again, as ChangeIndicatorTest shows, and the check after
        // Defaults below would fail.
        WriteSettingsFiles("5\r\n5\r\n1\r\n/usr/bin\r\n\r\n0\r\nEOF\r\n", "0315151\r\n", "/vm/disk.qcow2\r\n", "");
    }

    QCheckBox& Box() { return Find<QCheckBox>("ChkAccel"); }
    std::string Log() { return program->debugWindow.Log(); }
    static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(AccelerateTest, SitsLeftOfUsbMouseUnderThe64BitSwitchAndLooksLikeIt)
{
    Start();
    QCheckBox& box = Box();
    const QCheckBox& above = Find<QCheckBox>("Chk3264");
    const QWidget& right = Find("chkUSB");
    EXPECT_EQ(box.parentWidget(), &Main());
    EXPECT_EQ(box.text(), "Accelerate");
    EXPECT_EQ(box.geometry(), QRect(384, 152, 103, 21));
    EXPECT_EQ(box.x(), above.x());
    EXPECT_EQ(box.y(), right.y());
    // QRect::right() is x + width - 1, here 384 + 103 - 1 = 486, so USB Mouse has to begin at 487
    // or later.
    EXPECT_LT(box.geometry().right(), right.x()) << "clear of USB Mouse";
    EXPECT_EQ(box.font(), above.font());
    EXPECT_EQ(box.layoutDirection(), Qt::RightToLeft) << "caption on the left";
    EXPECT_FALSE(box.isChecked()) << "off at first start";
    EXPECT_EQ(box.toolTip().toStdString(), AccelerateHint(HostConventions::Posix(), KvmUnavailableReason(ENOENT)));
}

TEST_F(AccelerateTest, IsATrackedFieldKeptBySaveConfigAndTurnedOffByDefaults)
{
    Start();
    EXPECT_FALSE(Blinking());
    Box().click();
    EXPECT_TRUE(Settings().Accelerate());
    EXPECT_TRUE(Blinking());
    Click("SpeedButton3");
    EXPECT_FALSE(Blinking());
    // The tick is kept as a key line of its own after the digits, which stay unchanged.
    EXPECT_EQ(folder.Read("machine0.ini"), "0315151\r\nAccelerate=1\r\n");

    // The first program is gone before the next one starts, so the tick can only come back from
    // the saved file.
    program.reset();
    Start();
    EXPECT_TRUE(Box().isChecked());
    Click("Defaults");
    EXPECT_FALSE(Box().isChecked());
    EXPECT_FALSE(Blinking()) << "turned off with the rest of the machine";
}

TEST_F(AccelerateTest, AMissingDeviceIsToldOnceAndEchoedAtEachLaunchWhichGoesOn)
{
    Start();
    Box().click();
    // The reason and the line reach the log only while Debug is ticked.
    Find<QCheckBox>("ChkDebug").click();
    const std::string reason = KvmUnavailableReason(ENOENT);
    Click("SpeedButton2");
    Click("SpeedButton2");

    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{reason}) << "once per run";
    ASSERT_EQ(programs.jobs.size(), 2u);
    const std::string line = programs.jobs[1].CommandLine();
    // QEMU tries accelerators in the order given, so tcg takes over where kvm cannot be used and
    // the launch can go on.
    EXPECT_TRUE(Holds(line, " -accel kvm -accel tcg")) << line;
    EXPECT_TRUE(Holds(Log(), "Accelerate: " + reason + "\r\n" + line + "\r\n")) << "echoed before the line";
    // The first and last places differ only when the text occurs at least twice. If it were
    // absent, both would be npos and the check would fail.
    EXPECT_NE(Log().find("Accelerate: " + reason), Log().rfind("Accelerate: " + reason)) << "at each launch";
}

// The control socket lets whoever opens it drive the machine: it lives where only we may go.
TEST_F(AccelerateTest, TheControlSocketIsOnTheLineOnlyWhenTicked)
{
    Start();
    Click("SpeedButton2");
    Box().click();
    Click("SpeedButton2");
    ASSERT_EQ(programs.jobs.size(), 2u);
    EXPECT_FALSE(Holds(programs.jobs[0].CommandLine(), "-accel"));
    EXPECT_FALSE(Holds(programs.jobs[0].CommandLine(), "-qmp"));

    const std::string line = programs.jobs[1].CommandLine();
    const auto start = line.find(" -qmp \"unix:");
    ASSERT_NE(start, std::string::npos) << line;
    const auto pathStart = start + std::string(" -qmp \"unix:").size();
    // The path runs from after "unix:" to the next comma, which begins ",server=on". Its parent
    // folder is what guards the socket.
    const std::filesystem::path socket = line.substr(pathStart, line.find(',', pathStart) - pathStart);
    struct stat status {};
    ASSERT_EQ(stat(socket.parent_path().c_str(), &status), 0) << socket;
    // The mask drops the file type bits but keeps the set-id and sticky bits, so the mode must be
    // exactly 0700.
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(status.st_uid, geteuid());
    EXPECT_TRUE(Holds(line, ",server=on,wait=off\" -accel kvm -accel tcg"));
}

TEST_F(AccelerateTest, AUsableDeviceIsNotAReasonAndTheHintFollowsIt)
{
    // The file has to exist before Start, because the tool tip is checked before any launch. chmod
    // then sets the mode whatever the umask left.
    std::ofstream(programs.kvmDevice).put('\0');
    chmod(programs.kvmDevice.c_str(), 0666);
    Start();
    EXPECT_EQ(Box().toolTip().toStdString(), AccelerateHint(HostConventions::Posix(), ""));
    Box().click();
    Find<QCheckBox>("ChkDebug").click();
    Click("SpeedButton2");
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_TRUE(Holds(Log(), "Accelerate: KVM can be used (/dev/kvm).\r\n"));

    // The device disappears while the program runs, so only a fresh check at the launch can change
    // the tool tip.
    std::filesystem::remove(programs.kvmDevice);
    Click("SpeedButton2");
    EXPECT_EQ(Box().toolTip().toStdString(), AccelerateHint(HostConventions::Posix(), KvmUnavailableReason(ENOENT)))
        << "checked anew";
}

} // namespace
} // namespace fendrel::test
