// Fendrel's Windows platform layer: StartProcess with CreateProcessA, the watched start with its
// log, StartWatchedInTerminal, VersionText from the program's own version block, the system's texts
// as UTF-8; FileExists comes from the platform tests. This program, unlike fendrel.exe, runs in
// the system's code page, 1252, as fendrel.exe does on a Windows that ignores its manifest.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/PathText.h"
#include "platform/Process.h"
#include "platform/ProgramInfo.h"
#include "platform/ProgramLogs.h"
#include "platform/SystemText.h"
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
        CopyProgram(BuiltProgram("windows_args_probe.exe"), program_);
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
    CopyProgram(BuiltProgram("windows_emulator_stand_in.exe"), tool);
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
    EXPECT_EQ(VersionTextOf("windows_version_probe_project.exe"), "1.0.4");
    EXPECT_EQ(VersionTextOf("windows_version_probe_2_3_17_9.exe"), "2.3.17");
    EXPECT_EQ(VersionTextOf("windows_version_probe_1_0_0_7.exe"), "1.0.0");
    EXPECT_EQ(VersionTextOf("windows_version_probe_none.exe"), "No build information available");
}

TEST(VersionText, ThisProgramCarriesNone)
{
    EXPECT_EQ(VersionText(), "No build information available");
    EXPECT_EQ(&VersionText(), &VersionText()); // read once, then kept
}

// Where the system would change them, letters beyond ASCII are not handed to a program at all.
TEST_F(StartedProgram, ALineTheSystemWouldChangeIsNotStarted)
{
    ASSERT_NE(GetACP(), static_cast<UINT>(CP_UTF8));
    const std::string greek = folder_ / "\xce\xa9mega\\probe.exe"; // Ωmega
    CopyProgram(BuiltProgram("windows_args_probe.exe"), greek);
    const CommandLine line = CommandLine(greek).Add("-cpu").Add("athlon");
    try {
        StartProcess(line);
        ADD_FAILURE() << "started: " << line.Render();
    } catch (const StartProcessError& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Failed to execute " + line.Render() +
                      " : this Windows would hand its letters beyond ASCII to the program changed; Windows 10 "
                      "version 1903 or later keeps them");
    }
    EXPECT_THROW(StartWatchedProcess(line, folder_ / "log"), StartProcessError);
    EXPECT_FALSE(std::filesystem::exists(FilePath(folder_ / "\xce\xa9mega\\args.txt")));
}

// A variable set for this program while it lives.
class ScopedVariable {
public:
    ScopedVariable(const wchar_t* name, const wchar_t* value) : name_(name) { SetEnvironmentVariableW(name, value); }
    ~ScopedVariable() { SetEnvironmentVariableW(name_, nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const wchar_t* name_;
};

TEST(SystemText, EnvironmentVariablesComeAsUTF8WithEveryLetter)
{
    const ScopedVariable set(L"FENDREL_TEST_FOLDER", L"C:\\Users\\\u03a3\u03bf\u03c6\u03af\u03b1"); // Σοφία
    EXPECT_EQ(EnvironmentVariable("FENDREL_TEST_FOLDER"), "C:\\Users\\\xce\xa3\xce\xbf\xcf\x86\xce\xaf\xce\xb1");
    EXPECT_EQ(EnvironmentVariable("FENDREL_TEST_UNSET"), std::nullopt);
}

// The logs of a user whose name is in another script go to that user's folder.
TEST(SystemText, TheLogFolderKeepsTheLettersOfTheUsersFolder)
{
    const ScopedVariable set(L"LOCALAPPDATA", L"C:\\Users\\\u03a3\u03bf\u03c6\u03af\u03b1\\AppData\\Local");
    EXPECT_EQ(LogFolder().wstring(), L"C:\\Users\\\u03a3\u03bf\u03c6\u03af\u03b1\\AppData\\Local\\Fendrel\\logs");
}

// Settings files of earlier versions hold the system's code page, 1252 here.
TEST(SystemText, LegacyTextBecomesUTF8)
{
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\M\xfcll\\disk.qcow2", "C:\\M\xc3\xbcll\\disk.qcow2"}, // ü
        {"\x80 \xc4", "\xe2\x82\xac \xc3\x84"},                     // € Ä
        {"C:\\QEMU", "C:\\QEMU"},
        {"", ""},
    };
    for (const auto& [legacy, utf8] : cases)
        EXPECT_EQ(LegacyTextAsUtf8(legacy), utf8) << legacy;
}

} // namespace
} // namespace fendrel::platform
