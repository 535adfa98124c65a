/*
 * Checks FileExists and IsSameFile against real entries on disk. Each test fills its own
 * TestFolder with files, folders or links and compares the answers by path, so no state passes
 * between the tests.
 */
#include "platform/ProgramInfo.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fendrel::platform {
namespace {

TEST(FileExists, OnlyForFilesNotFolders)
{
    test::TestFolder folder;
    std::ofstream(folder / "config.ini") << "1\r\n";
    std::ofstream(folder / "empty.ini");
    // The folder carries a name like a settings file, so an answer based on the name or on mere
    // existence would fail.
    std::filesystem::create_directory(folder / "machine0.ini");

    EXPECT_TRUE(FileExists(folder / "config.ini"));
    EXPECT_TRUE(FileExists(folder / "empty.ini"));
    EXPECT_FALSE(FileExists(folder / "machine0.ini"));
    EXPECT_FALSE(FileExists(folder / "HDD.ini"));
    EXPECT_FALSE(FileExists(""));
}

TEST(IsSameFile, EverySpellingOfOneFileButNeverTwoFiles)
{
    test::TestFolder folder;
    folder.Write("disk.qcow2", "an image");
    folder.Write("twin.qcow2", "an image");
    std::filesystem::create_directory(folder / "sub");
    // A hard link is a second name for the same file, which comparing path text would miss.
    // twin.qcow2 holds the same bytes in a separate file, so comparing contents would fail as
    // well.
    std::filesystem::create_hard_link(folder / "disk.qcow2", folder / "linked.qcow2");
    const std::string disk = folder / "disk.qcow2";
    const struct {
        std::string other;
        bool same;
    } cases[] = {
        {disk, true},
        {folder.Path() + "/./disk.qcow2", true},
        {folder.Path() + "/sub/../disk.qcow2", true},
        {folder / "linked.qcow2", true},
#ifdef _WIN32
        {folder / "DISK.QCOW2", true},
#else
        {folder / "DISK.QCOW2", false},
#endif
        {folder / "twin.qcow2", false},
        {folder / "missing.qcow2", false},
        {"", false},
    };
    // Both argument orders are asked, as the answer must not depend on which path comes first.
    for (const auto& c : cases) {
        EXPECT_EQ(IsSameFile(disk, c.other), c.same) << c.other;
        EXPECT_EQ(IsSameFile(c.other, disk), c.same) << c.other;
    }
    EXPECT_FALSE(IsSameFile(folder / "missing.qcow2", folder / "missing.qcow2")) << "no file, nothing to overwrite";
}

} // namespace
} // namespace fendrel::platform
