// RunApp, QCreate and QConvert start real processes and wait for them; a stand-in program takes
// qemu-img's place and writes down the arguments it got.
#include <windows.h>

#include <filesystem>
#include <string>

#include "tests/dovrak/TestSupport.h"
#include "tests/windows/WindowsTestSupport.h"

using namespace dovrak_test;
using namespace fendrel::windows_test;

namespace {

// The probe is copied under the name qemu-img.exe into a folder with a blank in its name, so
// quoting is tested in every run. What happened is read from the args.txt beside it.
class Runners : public ::testing::Test {
protected:
    void SetUp() override
    {
        tools_ = folder_ / "qemu tools";
        CopyProgram(BuiltProgram("windows_args_probe.exe"), tools_ + "\\qemu-img.exe");
    }
    // The exports get the folder with a line end behind it, which must not become part of the
    // path.
    std::string FolderText() const { return tools_ + "\r\n"; }
    std::string Args() const { return ReadWholeFile(tools_ + "\\args.txt"); }
    bool Ran() const { return std::filesystem::exists(tools_ + "\\args.txt"); }

    TestFolder folder_;
    std::string tools_;
};

// These exports answer with a count of exactly the text's length, so it is checked on the way.
std::string Status(DovrakResult result)
{
    Result r = Take(result);
    EXPECT_EQ(r.count, r.text.size());
    return r.text;
}

} // namespace

TEST_F(Runners, QCreateRunsQemuImgInTheFolderAndWaitsForIt)
{
    EXPECT_EQ(Status(QCreate(FolderText().c_str(), "D:\\my vm\\disk.img", "2048")), "Finished");
    // The size gets its M from QCreate, and the path with a blank arrives as one argument.
    EXPECT_EQ(Args(), "create\nD:\\my vm\\disk.img\n2048M\n");
}

TEST_F(Runners, QConvertTakesTheTwoImagesFromItsOperand)
{
    EXPECT_EQ(Status(QConvert(FolderText().c_str(), "a.img \"b c.qcow2\"")), "Finished");
    EXPECT_EQ(Args(), "convert\na.img\nb c.qcow2\n");
}

TEST_F(Runners, AnImagePathCannotAddACommand)
{
    // The quote after a.img would end a quoted argument and leave "& echo" to a command
    // interpreter. The path must arrive whole instead, and the file must not appear.
    const std::string injected = folder_ / "injected.txt";
    const std::string path = "a.img\" & echo x > \"" + injected;
    EXPECT_EQ(Status(QCreate(FolderText().c_str(), path.c_str(), "1")), "Finished");
    EXPECT_EQ(Args(), "create\n" + path + "\n1M\n");
    EXPECT_FALSE(std::filesystem::exists(injected));
}

TEST_F(Runners, RunAppRunsAProgramWhosePathHasBlanksAndWaits)
{
    const std::string command = tools_ + "\\qemu-img.exe\r\n";
    EXPECT_EQ(Status(RunApp(command.c_str(), 0)), "Finished");
    EXPECT_EQ(Args(), "");
}

TEST_F(Runners, WhatCannotStartIsReported)
{
    EXPECT_EQ(Status(RunApp((folder_ / "no-such-program.exe\r\n").c_str(), 0)), "Failed: the command was not found");
    const std::string missing = folder_ / "no such folder\r\n";
    // rfind from position 0 tests the beginning alone; the reason after it is left open.
    EXPECT_EQ(Status(QCreate(missing.c_str(), "a.img", "1")).rfind("Failed: ", 0), 0u);
    EXPECT_EQ(Status(QConvert(FolderText().c_str(), "only-one.img")),
              "Failed: the operand must name an input and an output image");
    EXPECT_FALSE(Ran());
}
