// Message boxes, sound and the host program's folder through the system's own services.
#include <windows.h>

#include <filesystem>
#include <string>

#include "tests/dovrak/TestSupport.h"
#include "tests/windows/WindowsTestSupport.h"

using namespace dovrak_test;
using namespace fendrel::windows_test;

namespace {

std::string Box(DovrakResult result)
{
    Result r = Take(result);
    EXPECT_EQ(r.count, 128u);
    return r.text;
}

// What apppath answers in a copy of the probe program at `path`.
std::string AppPathOfProgramAt(const std::string& path)
{
    CopyProgram(BuiltProgram("windows_apppath_probe.exe"), path);
    const ProgramRun run = RunAndRead(path);
    EXPECT_EQ(run.exitCode, 0u) << path;
    std::filesystem::remove(path);
    return run.output;
}

} // namespace

// The tests run without a display: no box can appear, and the answer comes at once. It is the
// system's own answer, passed on unchanged (Wine's is -1, Windows' 0).
TEST(DovrakDesktop, WithoutADisplayTheBoxesPassOnTheSystemsAnswer)
{
    ASSERT_EQ(std::getenv("DISPLAY"), nullptr) << "a box on a display would wait for a click";
    const int failed = MessageBoxA(nullptr, "Probe", "Fendrel", MB_OK);
    EXPECT_NE(failed, IDOK);
    EXPECT_NE(failed, IDCANCEL);
    EXPECT_EQ(failed, MessageBoxA(nullptr, "Probe", "Fendrel", MB_OKCANCEL));
    EXPECT_EQ(Box(sMessageOK("Both drives are empty", "Fendrel")), std::to_string(failed));
    EXPECT_EQ(Box(sMessageOkCancel("Go on?", "Fendrel")), std::to_string(failed));
    EXPECT_EQ(Box(sMessageOK(nullptr, nullptr)), std::to_string(failed));
}

TEST(DovrakDesktop, PlayWavWithoutANameOnlyStopsTheSound)
{
    Result r = Take(PlayWav(nullptr));
    EXPECT_EQ(r.bytes, "OK");
    EXPECT_EQ(r.count, 2u);
}

TEST(DovrakDesktop, AppPathIsTheFolderOfThisProgram)
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    Result r = Take(apppath());
    EXPECT_EQ(r.count, 128u);
    EXPECT_EQ(r.text, std::filesystem::path(self).parent_path().string().substr(0, 128));
}

TEST(DovrakDesktop, AppPathOfAProgramInAFolderIsThatFolder)
{
    TestFolder folder;
    const std::string tools = folder / "my tools";
    EXPECT_EQ(AppPathOfProgramAt(tools + "\\probe.exe"), tools + "|128");
}

TEST(DovrakDesktop, AppPathOfAProgramInALongFolderIsCutTo128Bytes)
{
    TestFolder folder;
    const std::string deep = folder / (std::string(100, 'd') + "\\" + std::string(100, 'e'));
    EXPECT_EQ(AppPathOfProgramAt(deep + "\\probe.exe"), deep.substr(0, 128) + "|128");
}

TEST(DovrakDesktop, AppPathOfAProgramInADrivesRootKeepsTheBackslash)
{
    char windows[MAX_PATH] = {};
    ASSERT_GT(GetWindowsDirectoryA(windows, MAX_PATH), 2u);
    const std::string root = std::string(windows, 2) + "\\"; // the system drive, "C:\"
    const std::string program = root + "fendrel-apppath-probe-" + std::to_string(GetCurrentProcessId()) + ".exe";
    EXPECT_EQ(AppPathOfProgramAt(program), root + "|128");
}
