#include "ProgramInfo.h"
#include "TestFolder.h"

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
    std::filesystem::create_directory(folder / "machine0.ini");

    EXPECT_TRUE(FileExists(folder / "config.ini"));
    EXPECT_TRUE(FileExists(folder / "empty.ini"));
    EXPECT_FALSE(FileExists(folder / "machine0.ini"));
    EXPECT_FALSE(FileExists(folder / "HDD.ini"));
    EXPECT_FALSE(FileExists(""));
}

} // namespace
} // namespace fendrel::platform
