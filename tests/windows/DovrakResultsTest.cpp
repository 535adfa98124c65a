// Dovrak.dll as a Windows caller sees it: system strings of each export's length, its version
// block.
#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;

namespace {

// TearDown removes just this branch, not the parent key that it lies under.
const char* const ResultsKey = "Software\\FendrelTests\\Results";

class Results : public InTempFolder {
protected:
    void TearDown() override
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, ResultsKey);
        // The override replaces the base class's clean-up, so it has to be called here or it would
        // not run.
        InTempFolder::TearDown();
    }
};

} // namespace

// Take() measures with oleaut32's SysStringByteLen and releases with its SysFreeString.
TEST_F(Results, EveryExportAnswersWithASystemStringOfItsLength)
{
    // OpenConfigGet and ReadReg need something to find: the loop below demands a text that is not
    // empty from each export.
    WriteBytes("config.ini", "line\r\n");
    Take(WriteRegistry("USER", ResultsKey, "v", "ValString", "x"));
    const struct {
        const char* name;
        // Held as a function so that the export runs inside the loop, where a failure is reported
        // with its name.
        std::function<DovrakResult()> call;
        std::uint32_t count; // 0: exact, the text's own length
    } exports[] = {
        {"Hex2Dec", [] { return Hex2Dec("FF"); }, 0},
        {"MachineSave", [] { return MachineSave("m.ini", "a", "b", "c", "d", 0, 0, 0); }, 0},
        {"OpenConfigGet", [] { return OpenConfigGet("config.ini", 1); }, 1000},
        {"OpenConfigPut", [] { return OpenConfigPut("p.ini", "1", "2", "3", "4", "5", "6"); }, 0},
        {"PlayWav", [] { return PlayWav(nullptr); }, 0},
        {"QConvert", [] { return QConvert("\r\n", "one.img"); }, 0},
        {"QCreate", [] { return QCreate("no such folder\r\n", "a.img", "1"); }, 0},
        {"ReadReg", [] { return ReadReg("USER", ResultsKey, "v"); }, 2048},
        {"RunApp", [] { return RunApp("cmd /c exit 0\r\n", 0); }, 0},
        {"SaveM", [] { return SaveM("machine0.ini", "0", "", "", "END"); }, 0},
        {"TestDLL", [] { return TestDLL(3); }, 41},
        {"WhoAmI", [] { return WhoAmI(0); }, 128},
        {"WriteRegistry", [] { return WriteRegistry("root", "k", "v", "ValString", "x"); }, 128},
        {"apppath", [] { return apppath(); }, 128},
        {"dec2Bin", [] { return dec2Bin(5); }, 8},
        {"dectoHex", [] { return dectoHex("255"); }, 0},
        {"sMessageOK", [] { return sMessageOK("Message", "Caption"); }, 128},
        {"sMessageOkCancel", [] { return sMessageOkCancel("Message", "Caption"); }, 128},
    };
    for (const auto& e : exports) {
        const Result r = Take(e.call());
        ASSERT_FALSE(r.null) << e.name;
        EXPECT_FALSE(r.text.empty()) << e.name;
        // A fixed count stays the same however short the text is: OpenConfigGet answers 1000 bytes
        // for one line. With 0 in the table the count has to equal the text's length.
        EXPECT_EQ(r.count, e.count ? e.count : r.text.size()) << e.name << ": " << r.text;
        EXPECT_TRUE(r.zeroAfter) << e.name;
        if (e.count) {
            // The search starts right behind the text, so the rest of a fixed-size answer must be
            // zero bytes up to its end.
            EXPECT_EQ(r.bytes.find_first_not_of('\0', r.text.size()), std::string::npos) << e.name;
        }
    }
}

TEST_F(Results, TheCountStandsInTheFourBytesBeforeTheText)
{
    DovrakResult r = TestDLL(0);
    ASSERT_NE(r, nullptr);
    std::uint32_t count = 0;
    // A BSTR keeps its length in bytes in the four bytes before the address it is passed by.
    // memcpy reads them without assuming that a char pointer may be used as an integer pointer.
    std::memcpy(&count, r - 4, 4);
    EXPECT_EQ(count, 41u);
    // The text is made of single bytes though BSTR is a wide type, so the byte length is asked
    // for; SysStringLen would count in units of two.
    EXPECT_EQ(SysStringByteLen(reinterpret_cast<BSTR>(r)), 41u);
    EXPECT_EQ(std::string(r, 41), "Function Test Passed! 0 ball came through");
    // The answer belongs to the caller, and this test did not hand it to Take, which would have
    // released it.
    SysFreeString(reinterpret_cast<BSTR>(r));
}

TEST(DovrakVersion, TheLibraryCarriesItsVersionBlock)
{
    char path[MAX_PATH] = {};
    // The path of the copy loaded into this process, so the version block read is that of the
    // library under test.
    ASSERT_GT(GetModuleFileNameA(GetModuleHandleA("Dovrak.dll"), path, MAX_PATH), 0u);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    ASSERT_GT(size, 0u) << path;
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));

    void* data = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &data, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(data);
    // MAKELONG takes the low word first: (4, 1) is 1.4 and (2, 2) is 2.2, together 1.4.2.2.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(4, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(2, 2));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(4, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(2, 2));

    // The path names the string table by language and code page in hex. A string that is missing
    // there comes back as "(none)" and fails its comparison. Reusing data is harmless to fixed,
    // which holds its own pointer into block.
    const auto text = [&](const char* name) -> std::string {
        const std::string query = std::string("\\StringFileInfo\\040904E4\\") + name;
        if (!VerQueryValueA(block.data(), query.c_str(), &data, &length))
            return "(none)";
        return static_cast<const char*>(data);
    };
    EXPECT_EQ(text("FileDescription"), "A Programming library with some useful routines");
    EXPECT_EQ(text("ProductName"), "Dovrak.dll");
    EXPECT_EQ(text("FileVersion"), "1.4.2.2");
    EXPECT_EQ(text("ProductVersion"), "1.4.2.2");
}
