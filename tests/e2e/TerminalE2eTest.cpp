// A launch that talks to its terminal, with the real emulator and a stand-in terminal program: it
// writes down how it was called and runs the command it was given in the background, with the
// command's output on a "screen" file of its own, and returns at once, as many terminals do.
#include "machine/Launch.h"
#include "platform/Process.h"
#include "qt/app/Program.h"
#include "tests/e2e/QemuImg.h"
#include "tests/e2e/QmpClient.h"
#include "tests/support/CacheFolder.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonArray>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace fendrel {
namespace {

namespace fs = std::filesystem;
using testing::QmpClient;

// Sets an environment variable, or removes it, for the object's lifetime.
class EnvironmentVariable {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; a string literal
    // does.
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        // The old value is copied into a string at once, because a later setenv may invalidate
        // what getenv returned.
        if (const char* previous = std::getenv(name))
            previous_ = previous;
        Set(value);
    }
    // An empty previous_ means the variable was not set before, so it is removed again rather than
    // left as an empty string.
    ~EnvironmentVariable() { Set(previous_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const
    {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> previous_;
};

// A final newline adds no empty line: "a\nb\n" gives two entries. An empty text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Where the test program's own runner copy is, as fendrel finds its runner beside itself.
std::string RunnerBesideUs()
{
    return (fs::read_symlink("/proc/self/exe").parent_path() / "fendrel-terminal-runner").string();
}

class TerminalE2eTest : public test::GuiTest {
protected:
    static void SetUpTestSuite()
    {
        // Hosts without a sound device would make some cards fail; the children inherit this.
        setenv("QEMU_AUDIO_DRV", "none", 1);
    }

    // The image is only named here; Launch creates the file. The 64 typed as system memory is what
    // the first test later finds in the running emulator as bytes.
    TerminalE2eTest()
    {
        fs::create_directory(folder.PathOf("terminals"));
        image_ = folder.PathOf("disk.qcow2");
        program.Show();
        MachineSettings& settings = program.mainWindow.Settings();
        settings.SetEmulatorFolder("/usr/bin");
        settings.SetUse64Bit(true);
        settings.SetHardDiskImage(image_);
        settings.Type(Field::SystemMemory, "64");
    }

    // A stand-in terminal program, named like one whose command follows "--".
    std::string StandIn(const std::string& script) const
    {
        const std::string path = folder.PathOf("terminals/gnome-terminal");
        // Each argument goes on a line of its own in a file beside the script, named after it with
        // ".args". That happens before the test's own script lines run, so the call is recorded
        // even when those lines fail or shift the arguments.
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n" << script;
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }
    // A file that does not exist reads as an empty string, so a missing recording shows up as a
    // failed comparison.
    std::string Recorded(const std::string& standIn, const char* suffix) const
    {
        std::ifstream file(standIn + suffix, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Launches with extra options, as the user does, and gives the line started.
    CommandLine Launch(const std::string& options)
    {
        const QString image = QString::fromStdString(image_);
        EXPECT_EQ(test::RunQemuTool("qemu-img", {"create", "-q", "-f", "qcow2", image, "64M"}), 0);
        program.mainWindow.Settings().SetExtraOptions(options);
        program.mainWindow.findChild<QAbstractButton*>("SpeedButton2")->click();
        // Built afresh from the settings the click has just used, so the tests compare against the
        // line as the program itself composes it.
        return BuildCommandLine(program.mainWindow.Settings());
    }

    std::vector<std::string> LogFiles() const
    {
        std::vector<std::string> logs;
        // With an error code the iterator does not throw on a missing folder but equals the end,
        // so no log folder and an empty one both give an empty list.
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(cache.LogFolder(), none))
            logs.push_back(entry.path().string());
        return logs;
    }

    // The shift drops the leading "--", so "$@" is the runner and its arguments. The closing "&"
    // lets the script return while the command runs on, with both its output streams in the
    // ".screen" file.
    static constexpr const char* RunInBackground = "shift\n\"$@\" > \"$0.screen\" 2>&1 &\n";

    // Members are destroyed in reverse order, so the program goes first, while the dialogs it was
    // given still exist.
    std::string image_;
    test::CacheFolder cache;
    test::ScriptedDialogs dialogs;
    Program program{dialogs, ProgramRunner::Native()};
};

TEST_F(TerminalE2eTest, TheEmulatorRunsFromOurRunnerInTheTerminalWithItsWholeLine)
{
    const std::string standIn = StandIn(RunInBackground);
    // Must be set before the launch and stay in scope until the test ends; the earlier value then
    // comes back.
    const EnvironmentVariable terminal("TERMINAL", standIn);
    const std::string pidFile = folder.PathOf("qemu.pid");
    const std::string socket = folder.PathOf("qemu.sock");
    const CommandLine line =
        Launch("-nographic -S -pidfile " + pidFile + " -qmp unix:" + socket + ",server=on,wait=off");
    QmpClient qmp;
    qmp.Connect(QString::fromStdString(socket));

    // The emulator is the runner's child, and its console is the terminal's.
    std::ifstream pidText(pidFile);
    std::string pid;
    pidText >> pid;
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string parent;
    // The fourth field of the stat line is the parent's pid: "4242 (qemu-system-x86) S 4200"
    // leaves "4200". Splitting at blanks works only because the process name has none.
    for (int field = 0; field < 4; ++field)
        stat >> parent;
    std::error_code gone;
    // If the parent has already gone, the link reads as an empty path and the comparison fails
    // instead of throwing.
    EXPECT_EQ(fs::read_symlink("/proc/" + parent + "/exe", gone).string(), RunnerBesideUs());
    bool consoleOnStdio = false;
    for (const QJsonValue chardev : qmp.Execute("query-chardev").toArray())
        consoleOnStdio = consoleOnStdio || chardev["filename"].toString() == "stdio";
    EXPECT_TRUE(consoleOnStdio);
    // The 64 MB typed in the fixture, as bytes: 67108864.
    EXPECT_EQ(qmp.Execute("query-memory-size-summary")["base-memory"].toInteger(), 64 * 1024 * 1024);
    qmp.Quit();
    // The /proc entry disappears only once the parent has reaped the emulator, so this also waits
    // for the runner to collect its child.
    EXPECT_TRUE(test::RunEventsUntil([&] { return !QFile::exists("/proc/" + QString::fromStdString(pid)); }));
    EXPECT_TRUE(dialogs.Errors().empty());

    const std::vector<std::string> called = Lines(Recorded(standIn, ".args"));
    // Guards the fixed positions read below: the separator, the runner, the log file, the status
    // file and the emulator, with the emulator's arguments from index 5 on.
    ASSERT_GE(called.size(), 5U);
    EXPECT_EQ(called[0], "--");
    EXPECT_EQ(called[1], RunnerBesideUs());
    EXPECT_EQ(fs::path(called[2]).parent_path(), fs::path(cache.LogFolder()));
    // The status file shares the log's folder and stem and differs only in its extension.
    EXPECT_EQ(fs::path(called[3]), fs::path(called[2]).replace_extension(".status"));
    EXPECT_EQ(called[4], line.Program());
    EXPECT_EQ(std::vector(called.begin() + 5, called.end()), line.Arguments());
}

// The terminal's own warnings are not the emulator's words.
TEST_F(TerminalE2eTest, AFailingEmulatorShowsItsOwnWordsAndTheLineThoughTheTerminalReturnedAtOnce)
{
    // This warning goes to the script's own error stream, whereas the emulator's output is
    // redirected to the ".screen" file. The two stay apart, so the error box can be checked for
    // holding only the latter.
    const std::string standIn =
        StandIn(std::string("echo 'xterm: cannot load font \"-misc-fixed-medium\"' >&2\n") + RunInBackground);
    const EnvironmentVariable terminal("TERMINAL", standIn);
    const std::string line = Launch("-nographic -no-such-option").Render();

    ASSERT_TRUE(test::RunEventsUntil([&] { return !dialogs.Errors().empty(); }));
    EXPECT_EQ(dialogs.Errors(), std::vector<std::string>{"qemu-system-x86_64: -no-such-option: invalid option\n\n"
                                                         "Command line: " +
                                                         line});
    EXPECT_EQ(Recorded(standIn, ".screen"), "qemu-system-x86_64: -no-such-option: invalid option\n")
        << "the words are on the terminal too";
}

TEST_F(TerminalE2eTest, ATerminalThatCannotOpenShowsItsOwnWords)
{
    // The script ends with status 1 without ever running the command it was handed, so the only
    // words there are to show are the terminal's.
    const std::string standIn = StandIn("echo \"Failed to open a window on display :9\" >&2\nexit 1\n");
    const EnvironmentVariable terminal("TERMINAL", standIn);
    const std::string line = Launch("-display curses").Render();

    ASSERT_TRUE(test::RunEventsUntil([&] { return !dialogs.Errors().empty(); }));
    EXPECT_EQ(dialogs.Errors(),
              std::vector<std::string>{"Failed to open a window on display :9\n\nCommand line: " + line});
}

TEST_F(TerminalE2eTest, WithoutATerminalProgramTheLaunchIsRefusedWithWhatToInstall)
{
    const EnvironmentVariable terminal("TERMINAL", std::nullopt);
    const EnvironmentVariable path("PATH", folder.PathOf("terminals"));
    Launch("-nographic -S -pidfile " + folder.PathOf("never.pid"));

    // Checked without running events first: the refusal has to come during the click itself.
    EXPECT_EQ(dialogs.Errors(),
              std::vector<std::string>{"This launch talks to a terminal (-nographic, -display curses or stdio), but "
                                       "no terminal program was found. Install one, for example xterm (package "
                                       "\"xterm\"), or name yours in the TERMINAL environment variable."});
    EXPECT_TRUE(LogFiles().empty()) << "nothing started";
}

} // namespace
} // namespace fendrel
