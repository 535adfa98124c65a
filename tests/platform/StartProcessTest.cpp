/*
 * Exercises StartProcess and StartWatchedProcess with a real child, the probe program at the path
 * PROCESS_PROBE. A child tells what it received through a report or pid file that the tests poll
 * for, and some children are held until a test creates the file they wait for. Where the starter
 * itself must be gone, the probe plays the starter and is run with posix_spawn and reaped with
 * waitpid. Watched children are followed by asking their handle until it gives a ProcessEnd.
 */
#include "platform/Process.h"
#include "tests/support/TestFolder.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare environ. The bare posix_spawn calls pass it on so that
// those children get our environment.
extern char** environ;

namespace fendrel::platform {
namespace {

using test::ReadWholeFile;
using test::TestFolder;
using testing::WaitUntil;

const std::string Probe = PROCESS_PROBE;

// What a probe child wrote about itself; empty when no report came.
struct Report {
    // Keyed by the first word of a report line, such as pid, cwd, env, fds or stdout.
    std::map<std::string, std::string> facts;
    // Kept with the brackets the probe prints, so an empty argument is visible as [].
    std::vector<std::string> arguments;

    static Report Await(const std::string& path)
    {
        Report report;
        // The probe writes under another name and then renames, so once the path exists the report
        // is complete and a single read is enough.
        if (!WaitUntil([&] { return std::filesystem::exists(path); }))
            return report;
        std::istringstream lines(ReadWholeFile(path));
        for (std::string line; std::getline(lines, line);) {
            // Only the first blank splits, as values may hold blanks themselves: "fds 0 1 2" gives
            // the key fds and the value "0 1 2". A line without a blank becomes a key with an
            // empty value.
            const auto blank = line.find(' ');
            const std::string key = line.substr(0, blank);
            const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
            if (key == "arg")
                report.arguments.push_back(value);
            else
                report.facts[key] = value;
        }
        return report;
    }
};

// The probe told what to do, with the files it is told of quoted as every command line quotes them.
CommandLine ProbeLine(std::string_view verb, std::initializer_list<std::string> files = {})
{
    CommandLine line(Probe);
    line.Add(verb);
    for (const std::string& file : files)
        line.AddQuoted(file);
    return line;
}

// A descriptor of ours that is not marked close-on-exec, at a number no child opens by itself.
class LeakableDescriptor {
public:
    static constexpr int Number = 57;
    LeakableDescriptor()
    {
        const int file = open("/dev/null", O_RDONLY); // no O_CLOEXEC on purpose
        // dup2 leaves close-on-exec clear on the copy, so a plain spawn hands number 57 on. The
        // original is closed at once, which leaves one known number to look for.
        dup2(file, Number);
        close(file);
    }
    ~LeakableDescriptor() { close(Number); }
};

TEST(StartProcess, PassesTheArgumentsAsSplit)
{
    TestFolder folder;
    // Quotes hold blanks together, "" is an argument of its own, a run of blanks separates once,
    // and quoted text touching plain text joins it: x"y z"w arrives as xy zw.
    StartProcess(ProbeLine("report", {folder / "report"}).AddText(R"("two words" "" plain  x"y z"w)"));
    const Report report = Report::Await(folder / "report");
    EXPECT_EQ(report.arguments, (std::vector<std::string>{"[two words]", "[]", "[plain]", "[xy zw]"}));
}

TEST(StartProcess, ChildInheritsWorkingFolderAndEnvironment)
{
    TestFolder folder;
    const auto ownFolder = std::filesystem::current_path();
    // The folder and the variable are changed for the whole test process and put back as soon as
    // StartProcess returns, so the child must have taken both by then.
    std::filesystem::current_path(folder.Path());
    setenv("FENDREL_PROBE", "inherited value", 1);
    StartProcess(ProbeLine("report").Add("report"));
    unsetenv("FENDREL_PROBE");
    std::filesystem::current_path(ownFolder);

    const Report report = Report::Await(folder / "report"); // written relative to the child's folder
    EXPECT_EQ(report.facts.count("pid"), 1U);
    // The child's working folder comes back with symbolic links resolved, so the expected path has
    // to be resolved too.
    EXPECT_EQ(report.facts.at("cwd"), std::filesystem::canonical(folder.Path()).string());
    EXPECT_EQ(report.facts.at("env"), "inherited value");
}

TEST(StartProcess, ChildGetsOnlyTheStandardDescriptors)
{
    TestFolder folder;
    LeakableDescriptor leakable;

    // The probe does see a leaked descriptor: a bare spawn hands it on.
    pid_t bare = 0;
    std::string reportPath = folder / "bare";
    std::vector<char*> argv{const_cast<char*>(Probe.c_str()), const_cast<char*>("report"), reportPath.data(), nullptr};
    ASSERT_EQ(posix_spawn(&bare, Probe.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // This child is ours to reap, as it was started without StartProcess.
    waitpid(bare, nullptr, 0);
    EXPECT_NE(Report::Await(reportPath).facts["fds"].find(std::to_string(LeakableDescriptor::Number)),
              std::string::npos);

    StartProcess(ProbeLine("report", {folder / "report"}));
    const std::string descriptors = Report::Await(folder / "report").facts["fds"];
    // An empty list would let the loop below pass without checking a single number.
    ASSERT_FALSE(descriptors.empty());
    std::istringstream numbers(descriptors);
    for (int fd; numbers >> fd;)
        EXPECT_LE(fd, 2) << descriptors;
}

TEST(StartProcess, LeavesNoZombie)
{
    TestFolder folder;
    StartProcess(ProbeLine("report", {folder / "report"}));
    const std::string pid = Report::Await(folder / "report").facts["pid"];
    // With an empty pid the path below would be /proc/ itself, which does not go away.
    ASSERT_FALSE(pid.empty());
    // An unreaped child keeps its /proc entry as a zombie for as long as we run.
    EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists("/proc/" + pid); }));
}

TEST(StartProcess, ChildOutlivesItsStarter)
{
    TestFolder folder;
    const std::string go = folder / "go";
    // The whole inner command line travels as one argument. The probe hands it to AddText, which
    // splits it again, so the paths in it have to be rendered with their quotes.
    const std::string text = ProbeLine("await-report", {go, folder / "report"}).RenderArguments();
    std::vector<char*> argv{const_cast<char*>(Probe.c_str()), const_cast<char*>("start"),
                            const_cast<char*>(Probe.c_str()), const_cast<char*>(text.c_str()), nullptr};
    pid_t starter = 0;
    ASSERT_EQ(posix_spawn(&starter, Probe.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    // Once waitpid has returned the starter, it has exited for certain, and the child is still
    // waiting for the go file.
    ASSERT_EQ(waitpid(starter, &status, 0), starter);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::ofstream(go).put('\n'); // only now, with its starter gone, may the child report
    EXPECT_FALSE(Report::Await(folder / "report").facts["pid"].empty());
}

TEST(StartProcess, AFailedStartRaisesTheErrorAndLeavesUsWorking)
{
    TestFolder folder;
    const std::string notExecutable = folder / "notes.txt";
    std::ofstream(notExecutable) << "plain text\n";
    const std::string noFormat = folder / "script";
    // The literal is split after \x7f because E is a hex digit and would otherwise be read as part
    // of the escape.
    std::ofstream(noFormat) << "\x7f"
                               "ELF but nothing more\n";
    // With execute permission the file gets past the check that stops notes.txt, so the failure
    // comes from its content: ENOEXEC and not EACCES.
    std::filesystem::permissions(noFormat, std::filesystem::perms::owner_all);

    const std::vector<std::pair<CommandLine, int>> failures{
        {CommandLine(folder / "no-qemu-here").AddText("-cpu athlon -m 16"), ENOENT},
        {CommandLine(folder.Path()).AddText("-m 16"), EACCES},
        {CommandLine(notExecutable), EACCES},
        {CommandLine(noFormat).AddText("-m 16"), ENOEXEC},
        {CommandLine(""), ENOENT},
        {CommandLine("").AddText("-m 16"), ENOENT},
    };
    // The message ends in the errno value as a number, so each case pins down the cause as well as
    // the rendered command line.
    for (const auto& [line, error] : failures) {
        try {
            StartProcess(line);
            ADD_FAILURE() << "started: " << line.Render();
        } catch (const StartProcessError& failure) {
            EXPECT_EQ(std::string(failure.what()),
                      "Failed to execute " + line.Render() + " : " + std::to_string(error));
        }
    }

    StartProcess(ProbeLine("report", {folder / "report"}));
    EXPECT_FALSE(Report::Await(folder / "report").facts["pid"].empty());
}

// Polls the handle until the child has ended; nothing when it does not within the generous bound.
std::optional<ProcessEnd> AwaitEnd(WatchedProcess& process)
{
    std::optional<ProcessEnd> end;
    // Each answer is stored in end, and polling stops at the first one that has a value. If the
    // wait runs out, end is still nullopt, so WaitUntil's own result is not needed.
    WaitUntil([&] { return (end = process.Ended()).has_value(); });
    return end;
}

std::string AwaitPid(const std::string& pidFile)
{
    if (!WaitUntil([&] { return std::filesystem::exists(pidFile); }))
        return {};
    std::string pid = ReadWholeFile(pidFile);
    // Drops the newline the probe writes. If the text held nothing else, npos + 1 wraps to 0 and
    // the whole string is erased.
    pid.erase(pid.find_last_not_of('\n') + 1);
    return pid;
}

TEST(StartWatchedProcess, SendsOutputAndErrorToTheLogAndReportsTheExitStatus)
{
    TestFolder folder;
    for (const int code : {0, 3}) {
        const std::string log = folder / ("say" + std::to_string(code) + ".log");
        const auto process = StartWatchedProcess(ProbeLine("say").Add(std::to_string(code)), log);
        // The first member says whether a signal ended the child, and the second is the exit
        // status or else the signal number.
        EXPECT_EQ(AwaitEnd(*process), (ProcessEnd{false, code}));
        // Read after the end, when both lines are written. Their order is fixed because the probe
        // flushes stdout before it writes to stderr.
        EXPECT_EQ(ReadWholeFile(log), "said on stdout\nsaid on stderr\n");
    }
}

TEST(StartWatchedProcess, RunsUntilTheChildEndsByItselfOrBySignalAndLeavesNoZombie)
{
    TestFolder folder;
    const std::string log = folder / "hold.log";
    const auto released = StartWatchedProcess(ProbeLine("hold", {folder / "released.pid", folder / "release"}), log);
    const auto killed =
        StartWatchedProcess(ProbeLine("hold", {folder / "killed.pid", folder / "never"}), folder / "k.log");
    const std::string releasedPid = AwaitPid(folder / "released.pid");
    const std::string killedPid = AwaitPid(folder / "killed.pid");
    // Both pid files exist by now, so both children are running and held when Ended is first
    // asked.
    ASSERT_FALSE(releasedPid.empty());
    ASSERT_FALSE(killedPid.empty());
    EXPECT_EQ(std::to_string(released->Id()), releasedPid);
    EXPECT_EQ(released->Ended(), std::nullopt) << "held until released";
    EXPECT_EQ(killed->Ended(), std::nullopt);

    std::ofstream(folder / "release").put('\n');
    EXPECT_EQ(AwaitEnd(*released), (ProcessEnd{false, 0}));
    EXPECT_EQ(ReadWholeFile(log), "released\n");
    kill(std::stoi(killedPid), SIGKILL);
    EXPECT_EQ(AwaitEnd(*killed), (ProcessEnd{true, SIGKILL}));
    // A reaped child cannot be waited for a second time, so the handle has to remember the end it
    // reported.
    EXPECT_EQ(killed->Ended(), (ProcessEnd{true, SIGKILL})) << "asked again";

    // The end is known only once the child is reaped, so neither stays behind as a zombie.
    EXPECT_FALSE(std::filesystem::exists("/proc/" + releasedPid));
    EXPECT_FALSE(std::filesystem::exists("/proc/" + killedPid));
}

// The watch may stop looking while the child runs on (an emulator left running); the child is still
// collected when it ends.
TEST(StartWatchedProcess, AChildLeftRunningIsReapedWhenItEnds)
{
    TestFolder folder;
    auto process = StartWatchedProcess(ProbeLine("hold", {folder / "pid", folder / "release"}), folder / "hold.log");
    const std::string pid = AwaitPid(folder / "pid");
    ASSERT_FALSE(pid.empty());
    // Letting go of the handle must not end the child, which the next line checks while the
    // release file is still absent.
    process.reset();
    EXPECT_TRUE(std::filesystem::exists("/proc/" + pid));

    std::ofstream(folder / "release").put('\n');
    EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists("/proc/" + pid); }));
}

TEST(StartWatchedProcess, ChildWritesToTheLogFileAndGetsNoOtherDescriptorOfOurs)
{
    TestFolder folder;
    LeakableDescriptor leakable;
    const std::string log = folder / "report.log";
    const auto process = StartWatchedProcess(ProbeLine("report", {folder / "report"}), log);
    const Report report = Report::Await(folder / "report");
    // The probe reads the link /proc/self/fd/1, which gives a resolved path for a file, hence
    // canonical on the expected side.
    EXPECT_EQ(report.facts.at("stdout"), std::filesystem::canonical(log).string()) << "a file, not a pipe";
    std::istringstream numbers(report.facts.at("fds"));
    for (int fd; numbers >> fd;)
        EXPECT_LE(fd, 2) << report.facts.at("fds");
    EXPECT_EQ(AwaitEnd(*process), (ProcessEnd{false, 0}));
}

TEST(StartWatchedProcess, ChildAndItsLogOutliveTheStarter)
{
    TestFolder folder;
    const std::string log = folder / "hold.log";
    // Passed as one argument, as for the start command. The log path goes separately, since the
    // starter opens the watch and not the child.
    const std::string text = ProbeLine("hold", {folder / "pid", folder / "release"}).RenderArguments();
    std::vector<char*> argv{const_cast<char*>(Probe.c_str()), const_cast<char*>("start-watched"),
                            const_cast<char*>(Probe.c_str()), const_cast<char*>(text.c_str()),
                            const_cast<char*>(log.c_str()),   nullptr};
    pid_t starter = 0;
    ASSERT_EQ(posix_spawn(&starter, Probe.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(starter, &status, 0), starter);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Only now, with its starter gone, does the child write its output.
    ASSERT_FALSE(AwaitPid(folder / "pid").empty());
    std::ofstream(folder / "release").put('\n');
    // The child belongs to the departed starter, so there is no handle to ask for its end. Its
    // line may reach the file only when its buffer is flushed at exit, so the content is polled.
    EXPECT_TRUE(WaitUntil([&] { return ReadWholeFile(log) == "released\n"; }));
}

TEST(StartWatchedProcess, ALogThatCannotBeMadeDropsTheOutputOnly)
{
    TestFolder folder;
    // The folder for the log is missing. The child must still run and deliver its status 4, and
    // the folder must not be created along the way.
    const auto process = StartWatchedProcess(ProbeLine("say").Add("4"), folder / "no such folder/say.log");
    EXPECT_EQ(AwaitEnd(*process), (ProcessEnd{false, 4}));
    EXPECT_FALSE(std::filesystem::exists(folder / "no such folder"));
}

TEST(StartWatchedProcess, AFailedStartRaisesTheErrorOfStartProcess)
{
    TestFolder folder;
    const CommandLine line = CommandLine(folder / "no-qemu-here").AddText("-m 16");
    try {
        StartWatchedProcess(line, folder / "failed.log");
        ADD_FAILURE() << "started: " << line.Render();
    } catch (const StartProcessError& failure) {
        // 2 is ENOENT, the same error StartProcess gives for a missing program.
        EXPECT_EQ(std::string(failure.what()), "Failed to execute " + line.Render() + " : 2");
    }
}

} // namespace
} // namespace fendrel::platform
