#include "settings/SettingsText.h"
#include "tests/settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace fendrel::test {
namespace {

TEST(SettingsText, UTF8IsWellFormedOrNot)
{
    const struct {
        std::string_view bytes;
        bool utf8;
    } cases[] = {
        {"", true},
        {"C:\\Program Files\\QEMU", true},
        {"C:\\M\xc3\xbcll\\\xce\xa9mega\\\xd0\x94\xd0\xb8\xd1\x81\xd0\xba.qcow2", true}, // Müll, Ωmega, Диск
        {"\xe2\x82\xac \xef\xbf\xbf \xf0\x9f\x92\xbe \xf4\x8f\xbf\xbf", true}, // €, U+FFFF, a floppy, U+10FFFF
        {"C:\\M\xfcll", false},                                                // ü in code page 1252
        {"\xd8\xf1\xe1\xf6\xe5\xdf\xef", false},                               // Greek in code page 1253
        {"\xc3", false},                                                       // cut short
        {"\xe2\x82", false},
        {"\xbc", false},             // a continuation without its lead
        {"\xc3\x28", false},         // a lead followed by no continuation
        {"\xc0\xaf", false},         // "/" overlong
        {"\xe0\x80\xaf", false},     // overlong in three bytes
        {"\xf0\x80\x80\xaf", false}, // and in four
        {"\xed\xa0\x80", false},     // a surrogate
        {"\xf4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\xff", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << ::testing::PrintToString(std::string(c.bytes));
}

// Stands in for the system's legacy code page: marks what it was given.
std::string MarkedLegacy(std::string_view text) { return "legacy:" + std::string(text); }

TEST(SettingsText, TheWholeFileDecidesHowItsLinesAreRead)
{
    const std::string utf8Line = "C:\\M\xc3\xbcll\\disk.qcow2";
    const std::string legacyLine = "C:\\M\xfcll\\disk.qcow2";
    const struct {
        std::string line, file, text;
    } cases[] = {
        {utf8Line, utf8Line + "\r\n", utf8Line},
        {legacyLine, legacyLine + "\r\n", "legacy:" + legacyLine},
        // A line that would pass for UTF-8 in a file that is not: the file was written in the legacy code page.
        {"\xc3\xbc", "\xc3\xbc\r\n\xfc\r\n", "legacy:\xc3\xbc"},
        {"plain", "plain\r\n\xfc\r\n", "legacy:plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsLineText(c.line, c.file, MarkedLegacy), c.text) << ::testing::PrintToString(c.file);
}

// Written by this version (UTF-8) or by an earlier one in Windows' code page 1252, which the tests'
// Windows uses; elsewhere a path is its bytes and stays as it is.
TEST_F(SettingsTest, PathsKeepTheirLettersWhicheverVersionWroteThem)
{
    const std::string folderUtf8 = "C:\\\xce\xa9mega\\QEMU";    // Ωmega
    const std::string diskUtf8 = "C:\\M\xc3\xbcll\\disk.qcow2"; // Müll
    const std::string disk1252 = "C:\\M\xfcll\\disk.qcow2";
#ifdef _WIN32
    const std::string disk1252Read = diskUtf8;
#else
    const std::string disk1252Read = disk1252;
#endif
    const struct {
        std::string hardDisk, hardDiskRead;
    } cases[] = {{diskUtf8 + "\r\n", diskUtf8}, {disk1252 + "\r\n", disk1252Read}};
    for (const auto& c : cases) {
        WriteFile("config.ini", "1\r\n1\r\n1\r\n" + folderUtf8 + "\r\n\r\n0\r\nEOF\r\n");
        WriteFile("machine0.ini", "111111\r\n");
        WriteFile("HDD.ini", c.hardDisk);
        WriteFile("CDROM.ini", "\r\n");
        Start();
        EXPECT_EQ(settings.HardDiskImage(), c.hardDiskRead) << ::testing::PrintToString(c.hardDisk);
        EXPECT_EQ(settings.EmulatorFolder(), folderUtf8);

        // Saved again, the file holds the program's text.
        files.SaveConfig();
        EXPECT_EQ(ReadFile("HDD.ini"), c.hardDiskRead + "\r\n");
    }
}

} // namespace
} // namespace fendrel::test
