// The export frame: the exported names, result strings and who frees them, TestDLL, WhoAmI,
// apppath.
#include <stdio.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;

namespace {

#ifndef _WIN32
// Compared as a whole set, so an additional export fails the test just as a missing one does.
const std::set<std::string> ExportedNames = {"Hex2Dec",  "MachineSave", "OpenConfigGet",   "OpenConfigPut", "PlayWav",
                                             "QConvert", "QCreate",     "ReadReg",         "RunApp",        "SaveM",
                                             "TestDLL",  "WhoAmI",      "WriteRegistry",   "apppath",       "dec2Bin",
                                             "dectoHex", "sMessageOK",  "sMessageOkCancel"};

// Collects what the command prints on standard output. A command that cannot be started gives an
// empty text and its exit status is dropped, so callers judge by the text alone.
std::string Capture(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, got);
    ::pclose(pipe);
    return out;
}

#endif

} // namespace

#ifndef _WIN32
TEST(Exports, TheLibraryExportsExactlyTheEighteenNames)
{
    // Lists the dynamic symbols the library defines itself, one to a line with the name after the
    // last space; a line ending in " T PlayWav" gives PlayWav.
    std::string table = Capture("nm -D --defined-only '" DOVRAK_LIBRARY "'");
    ASSERT_FALSE(table.empty());
    std::set<std::string> names;
    size_t start = 0;
    while (start < table.size()) {
        size_t end = table.find('\n', start);
        if (end == std::string::npos)
            end = table.size();
        std::string line = table.substr(start, end - start);
        start = end + 1;
        size_t last = line.rfind(' ');
        if (last == std::string::npos)
            continue;
        std::string name = line.substr(last + 1);
        name = name.substr(0, name.find('@')); // no version suffix is expected; keep it honest
        names.insert(name);
    }
    EXPECT_EQ(names, ExportedNames) << table;
}

TEST(Exports, TheLibraryIsNamedLibDovrak)
{
    EXPECT_EQ(std::filesystem::path(DOVRAK_LIBRARY).filename(), "libDovrak.so");
}

#endif

// The middle byte is the code of '0', 48, plus the argument, cut to eight bits: 7 gives '7', 10
// gives 58, which is ':', and 208 gives 256, which becomes a zero byte.
TEST(Exports, TestDllPutsTheDigitInTheMiddle)
{
    Result r = Take(TestDLL(0));
    EXPECT_EQ(r.count, 41u);
    EXPECT_EQ(r.bytes, "Function Test Passed! 0 ball came through");
    EXPECT_TRUE(r.zeroAfter);
    EXPECT_EQ(Take(TestDLL(7)).bytes, "Function Test Passed! 7 ball came through");
    EXPECT_EQ(Take(TestDLL(10)).bytes, "Function Test Passed! : ball came through");
    EXPECT_EQ(Take(TestDLL(208)).bytes, std::string("Function Test Passed! \0 ball came through", 41));
}

TEST(Exports, TestDllWithAZeroByteKeepsAllFortyOneBytes)
{
    // -48 plus 48 is zero, so text ends after 22 bytes while the count still covers all 41. The
    // expected string needs its explicit length, or it would end at the zero as well.
    Result r = Take(TestDLL(-48));
    EXPECT_EQ(r.count, 41u);
    EXPECT_EQ(r.text, "Function Test Passed! ");
    EXPECT_EQ(r.bytes, std::string("Function Test Passed! \0 ball came through", 41));
    EXPECT_EQ(Take(TestDLL(INT32_MIN)).count, 41u);
}

TEST(Exports, ResultsCarryTheirCountInFrontAndAZeroBehind)
{
    // Works on the raw pointer instead of Take to check the layout itself: a four-byte count just
    // before the text, which leaves out the closing zero. All reads must come before Free.
    DovrakResult r = TestDLL(1);
    ASSERT_NE(r, nullptr);
    uint32_t count;
    std::memcpy(&count, r - 4, 4);
    EXPECT_EQ(count, 41u);
    EXPECT_EQ(ByteCount(r), 41u);
    EXPECT_EQ(r[41], '\0');
    Free(r);
    Free(nullptr);
    EXPECT_EQ(ByteCount(nullptr), 0u);
}

TEST(Exports, WhoAmIGivesTheSameBannerForEveryArgument)
{
    Result a = Take(WhoAmI(0));
    EXPECT_EQ(a.count, 128u);
    EXPECT_TRUE(a.text.find("library") != std::string::npos);
    // Guards the next lines, where size() - 2 would wrap round for a shorter text.
    ASSERT_GE(a.text.size(), 2u);
    EXPECT_EQ(a.text.substr(a.text.size() - 2), "\r\n");
    EXPECT_EQ(a.text.find('\r'), a.text.size() - 2); // one line
    EXPECT_EQ(Take(WhoAmI(-1)).bytes, a.bytes);
    EXPECT_EQ(Take(WhoAmI(INT32_MAX)).bytes, a.bytes);
}

#ifndef _WIN32
TEST(Exports, AppPathIsTheFolderOfTheRunningProgram)
{
    Result r = Take(apppath());
    EXPECT_EQ(r.count, 128u);
    // The link names the running test program itself, so the expected folder does not depend on
    // where the tests were built.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    std::string expected = self.parent_path().string().substr(0, 128);
    EXPECT_EQ(r.text, expected);
}

TEST(Exports, AppPathOfAProgramInALongFolderIsCutTo128Bytes)
{
    const fendrel::test::TestFolder base;
    // Two names of 100 characters take the path beyond 128 bytes while each stays within the usual
    // limit of 255 for one name.
    std::filesystem::path deep = std::filesystem::path(base.Path()) / std::string(100, 'd') / std::string(100, 'e');
    std::filesystem::create_directories(deep);
    std::filesystem::copy_file(DOVRAK_HELPER, deep / "helper", std::filesystem::copy_options::overwrite_existing);
    std::string out = Capture("'" + (deep / "helper").string() + "' apppath");
    // The helper prints the text, a bar and the byte count, so this checks both the cut and the
    // full length of 128.
    EXPECT_EQ(out, deep.string().substr(0, 128) + "|128");
}
#endif
