#include "Process.h"
#include "TempFolder.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fendrel::platform {
namespace {

using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WaitUntil;

const std::string Probe = PROCESS_PROBE;

// What a probe child wrote about itself; empty when no report came.
struct Report {
    std::map<std::string, std::string> facts;
    std::vector<std::string> arguments;

    static Report Await(const std::string& path)
    {
        Report report;
        if (!WaitUntil([&] { return std::filesystem::exists(path); }))
            return report;
        std::istringstream lines(ReadWholeFile(path));
        for (std::string line; std::getline(lines, line);) {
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

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// A descriptor of ours that is not marked close-on-exec, at a number no child opens by itself.
class LeakableDescriptor {
public:
    static constexpr int Number = 57;
    LeakableDescriptor()
    {
        const int file = open("/dev/null", O_RDONLY); // no O_CLOEXEC on purpose
        dup2(file, Number);
        close(file);
    }
    ~LeakableDescriptor() { close(Number); }
};

TEST(StartProcess, PassesTheArgumentsAsSplit)
{
    TempFolder folder;
    StartProcess(Quoted(Probe) + " report " + Quoted(folder / "report") + R"( "two words" "" plain  x"y z"w)");
    const Report report = Report::Await(folder / "report");
    EXPECT_EQ(report.arguments, (std::vector<std::string>{"[two words]", "[]", "[plain]", "[xy zw]"}));
}

TEST(StartProcess, ChildInheritsWorkingFolderAndEnvironment)
{
    TempFolder folder;
    const auto ownFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    setenv("FENDREL_PROBE", "inherited value", 1);
    StartProcess(Quoted(Probe) + " report report");
    unsetenv("FENDREL_PROBE");
    std::filesystem::current_path(ownFolder);

    const Report report = Report::Await(folder / "report"); // written relative to the child's folder
    EXPECT_EQ(report.facts.count("pid"), 1U);
    EXPECT_EQ(report.facts.at("cwd"), std::filesystem::canonical(folder.Path()).string());
    EXPECT_EQ(report.facts.at("env"), "inherited value");
}

TEST(StartProcess, ChildGetsOnlyTheStandardDescriptors)
{
    TempFolder folder;
    LeakableDescriptor leakable;

    // The probe does see a leaked descriptor: a bare spawn hands it on.
    pid_t bare = 0;
    std::string reportPath = folder / "bare";
    std::vector<char*> argv{const_cast<char*>(Probe.c_str()), const_cast<char*>("report"), reportPath.data(), nullptr};
    ASSERT_EQ(posix_spawn(&bare, Probe.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    waitpid(bare, nullptr, 0);
    EXPECT_NE(Report::Await(reportPath).facts["fds"].find(std::to_string(LeakableDescriptor::Number)),
              std::string::npos);

    StartProcess(Quoted(Probe) + " report " + Quoted(folder / "report"));
    const std::string descriptors = Report::Await(folder / "report").facts["fds"];
    ASSERT_FALSE(descriptors.empty());
    std::istringstream numbers(descriptors);
    for (int fd; numbers >> fd;)
        EXPECT_LE(fd, 2) << descriptors;
}

TEST(StartProcess, LeavesNoZombie)
{
    TempFolder folder;
    StartProcess(Quoted(Probe) + " report " + Quoted(folder / "report"));
    const std::string pid = Report::Await(folder / "report").facts["pid"];
    ASSERT_FALSE(pid.empty());
    // An unreaped child keeps its /proc entry as a zombie for as long as we run.
    EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists("/proc/" + pid); }));
}

TEST(StartProcess, ChildOutlivesItsStarter)
{
    TempFolder folder;
    const std::string go = folder / "go";
    const std::string line = Quoted(Probe) + " await-report " + Quoted(go) + " " + Quoted(folder / "report");
    std::vector<char*> argv{const_cast<char*>(Probe.c_str()), const_cast<char*>("start"),
                            const_cast<char*>(line.c_str()), nullptr};
    pid_t starter = 0;
    ASSERT_EQ(posix_spawn(&starter, Probe.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(starter, &status, 0), starter);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::ofstream(go).put('\n'); // only now, with its starter gone, may the child report
    EXPECT_FALSE(Report::Await(folder / "report").facts["pid"].empty());
}

TEST(StartProcess, AFailedStartRaisesTheErrorAndLeavesUsWorking)
{
    TempFolder folder;
    const std::string notExecutable = folder / "notes.txt";
    std::ofstream(notExecutable) << "plain text\n";
    const std::string noFormat = folder / "script";
    std::ofstream(noFormat) << "\x7f" "ELF but nothing more\n";
    std::filesystem::permissions(noFormat, std::filesystem::perms::owner_all);

    const std::vector<std::pair<std::string, int>> failures{
        {Quoted(folder / "no-qemu-here") + " -cpu athlon -m 16", ENOENT},
        {folder.Path() + " -m 16", EACCES},
        {notExecutable, EACCES},
        {noFormat + " -m 16", ENOEXEC},
        {"", ENOENT},
        {"   ", ENOENT},
        {R"("" -m 16)", ENOENT},
    };
    for (const auto& [line, error] : failures) {
        try {
            StartProcess(line);
            ADD_FAILURE() << "started: " << line;
        } catch (const StartProcessError& failure) {
            EXPECT_EQ(std::string(failure.what()), "Failed to execute " + line + " : " + std::to_string(error));
        }
    }

    StartProcess(Quoted(Probe) + " report " + Quoted(folder / "report"));
    EXPECT_FALSE(Report::Await(folder / "report").facts["pid"].empty());
}

} // namespace
} // namespace fendrel::platform
