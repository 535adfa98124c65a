// Fendrel's Windows platform layer: StartProcess with CreateProcessA, the watched start with its
// log, StartWatchedInTerminal, VersionText from the program's own version block; FileExists comes
// from the platform tests.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Process.h"
#include "platform/ProgramInfo.h"
#include "tests/support/WaitUntil.h"
#include "tests/windows/WindowsTestSupport.h"

using namespace fendrel::windows_test;
using fendrel::testing::WaitUntil;

namespace fendrel::platform {
namespace {

// A copy of the stand-in program in a folder with a blank in its name.
class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_ = folder_ / "my tools\\probe.exe";
        CopyProgram(BuiltProgram("args_probe.exe"), program_);
    }
    std::string Report() const { return folder_ / "my tools\\args.txt"; }
    bool Reported() const
    {
        return WaitUntil([&] { return std::filesystem::exists(Report()); });
    }

    TestFolder folder_;
    std::string program_;
};

TEST_F(StartedProgram, TheLineGoesToTheProgramUnchanged)
{
    StartProcess(CommandLine(program_).AddText(R"(-cpu athlon "two words"  -cdrom "")"));
    ASSERT_TRUE(Reported());
    EXPECT_EQ(ReadWholeFile(Report()), "-cpu\nathlon\ntwo words\n-cdrom\n\n");
}

TEST_F(StartedProgram, StartReturnsWhileTheChildRuns)
{
    const std::string go = folder_ / "go";
    StartProcess(CommandLine(program_).Add("--await").AddQuoted(go).Add("started"));
    // Only now may the child go on: had the start waited for it, it would never have come back.
    std::ofstream(go).put('\n');
    ASSERT_TRUE(Reported());
    EXPECT_EQ(ReadWholeFile(Report()), "started\n");
}

TEST_F(StartedProgram, AFailedStartRaisesTheSystemsErrorNumber)
{
    const CommandLine missing = CommandLine(folder_ / "qemu-system-x86_64.exe").AddText("-cpu athlon -m 16");
    try {
        StartProcess(missing);
        ADD_FAILURE() << "started: " << missing.Render();
    } catch (const StartProcessError& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Failed to execute " + missing.Render() + " : " + std::to_string(ERROR_FILE_NOT_FOUND));
    }
    StartProcess(CommandLine(program_).Add("still").Add("works"));
    ASSERT_TRUE(Reported());
}

TEST_F(StartedProgram, AWatchedProgramIsRunningUntilItEndsAndThenKeepsItsExitStatus)
{
    const std::string go = folder_ / "go";
    const auto process =
        StartWatchedProcess(CommandLine(program_).Add("--await").AddQuoted(go).Add("done"), folder_ / "log");
    EXPECT_EQ(process->Ended(), std::nullopt);
    const HANDLE byId = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process->Id()));
    ASSERT_NE(byId, nullptr) << "its id names the running child";
    std::ofstream(go).put('\n');
    EXPECT_TRUE(WaitUntil([&] { return WaitForSingleObject(byId, 0) == WAIT_OBJECT_0; })) << "and ends with it";
    CloseHandle(byId);
    std::optional<ProcessEnd> end;
    ASSERT_TRUE(WaitUntil([&] { return (end = process->Ended()).has_value(); }));
    EXPECT_EQ(*end, ProcessEnd{});
    EXPECT_EQ(process->Ended(), end) << "asked again";
}

TEST_F(StartedProgram, AWatchedProgramsErrorsGoToItsLogAndItsFailureIsSeen)
{
    const std::string tool = folder_ / "QEMU\\qemu-img.exe";
    CopyProgram(BuiltProgram("emulator_stand_in.exe"), tool);
    std::ofstream(folder_ / "QEMU\\fail.txt") << "qemu-img: Could not open 'disk.img'";
    const std::string log = folder_ / "qemu-img.log";
    const auto process = StartWatchedProcess(CommandLine(tool).Add("info").Add("disk.img"), log);
    std::optional<ProcessEnd> end;
    ASSERT_TRUE(WaitUntil([&] { return (end = process->Ended()).has_value(); }));
    EXPECT_EQ(*end, (ProcessEnd{false, 1}));
    EXPECT_EQ(ReadWholeFile(log), "qemu-img: Could not open 'disk.img'");
}

TEST_F(StartedProgram, InATerminalTheProgramGetsAConsoleOfItsOwnAndItsEndIsWatched)
{
    const std::string log = folder_ / "qemu.log";
    const auto process = StartWatchedInTerminal(CommandLine(program_).AddText(R"(-nographic "two words")"), log);
    ASSERT_TRUE(Reported());
    EXPECT_EQ(ReadWholeFile(Report()), "-nographic\ntwo words\n");
    std::optional<ProcessEnd> end;
    ASSERT_TRUE(WaitUntil([&] { return (end = process->Ended()).has_value(); }));
    EXPECT_EQ(*end, ProcessEnd{});
    EXPECT_FALSE(std::filesystem::exists(log)) << "its output stays in its console";
}

// What a copy of the version probe prints as its own version text.
std::string VersionTextOf(const std::string& probe)
{
    const ProgramRun run = RunAndRead(BuiltProgram(probe));
    EXPECT_EQ(run.exitCode, 0u) << probe;
    std::string text = run.output;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

TEST(VersionText, ComesFromTheProgramsVersionBlock)
{
    EXPECT_EQ(VersionTextOf("version_probe_project.exe"), "1.0.4");
    EXPECT_EQ(VersionTextOf("version_probe_2_3_17_9.exe"), "2.3.17");
    EXPECT_EQ(VersionTextOf("version_probe_1_0_0_7.exe"), "1.0.0");
    EXPECT_EQ(VersionTextOf("version_probe_none.exe"), "No build information available");
}

TEST(VersionText, ThisProgramCarriesNone)
{
    EXPECT_EQ(VersionText(), "No build information available");
    EXPECT_EQ(&VersionText(), &VersionText()); // read once, then kept
}

} // namespace
} // namespace fendrel::platform
