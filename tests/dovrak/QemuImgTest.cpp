// QCreate and QConvert with the real qemu-img.
#include <filesystem>
#include <string>

#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;

namespace {

class RealQemuImg : public InTempFolder {
protected:
    void SetUp() override
    {
        InTempFolder::SetUp();
        // A skip in SetUp keeps the test body from running, so machines without the program do not
        // report a failure.
        if (!std::filesystem::exists("/usr/bin/qemu-img"))
            GTEST_SKIP() << "qemu-img is not installed";
    }
};

} // namespace

TEST_F(RealQemuImg, CreateAndConvertAnImage)
{
    std::string disk = folder_ + "/my disk.img";
    // The program folder ends in CR LF, just as OpenConfigGet returns a line, and must work like
    // that. The size "16" means mebibytes.
    EXPECT_EQ(Take(QCreate("/usr/bin\r\n", disk.c_str(), "16")).text, "Finished");
    ASSERT_TRUE(std::filesystem::exists(disk));
    EXPECT_EQ(std::filesystem::file_size(disk), 16u * 1024 * 1024);

    // The quotes keep the blank in "my disk.img" from splitting the path in two.
    std::string operands = "\"" + disk + "\" \"" + folder_ + "/copy.img\"";
    EXPECT_EQ(Take(QConvert("/usr/bin\r\n", operands.c_str())).text, "Finished");
    ASSERT_TRUE(std::filesystem::exists(folder_ + "/copy.img"));
    EXPECT_EQ(std::filesystem::file_size(folder_ + "/copy.img"), 16u * 1024 * 1024);
}
