// RunApp, QCreate, QConvert: the exact command lines, and real runs through the command
// interpreter with stand-in programs.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "Runners.h"
#include "TestSupport.h"

using namespace dovrak_test;

namespace {

const char* const kWindowsCreate = "\\qemu-img.exe create ";
const char* const kWindowsConvert = "\\qemu-img.exe convert ";

class Runners : public InTempFolder {
protected:
    // A stand-in program that writes its arguments, one per line, to <folder>/args.txt.
    std::string StandIn(const std::string& path) {
        WriteBytes(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + folder_ +
                             "/args.txt'\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }
    std::string Args() { return ReadBytes(folder_ + "/args.txt"); }
};

std::string Finished(DovrakResult r) {
    Result t = Take(r);
    EXPECT_EQ(t.count, 8u);
    return t.text;
}

} // namespace

TEST(RunnerLines, QCreateOnWindows) {
    EXPECT_EQ(dovrak::QCreateLine("C:\\QEMU\r\n", "D:\\vm\\disk.img", "2048", kWindowsCreate),
              "\"C:\\QEMU\\qemu-img.exe create D:\\vm\\disk.img 2048M\"");
}

TEST(RunnerLines, RunAppOnWindows) {
    EXPECT_EQ(dovrak::RunAppLine("C:\\Tools\\tool.exe\r\n"), "\"C:\\Tools\\tool.exe\"");
}

TEST(RunnerLines, TheLastTwoCharactersGoUnexamined) {
    EXPECT_EQ(dovrak::QCreateLine("\r\n", "a.img", "1", kWindowsCreate),
              "\"\\qemu-img.exe create a.img 1M\"");
    EXPECT_EQ(dovrak::QCreateLine("ab", "a.img", "1", kWindowsCreate),
              "\"\\qemu-img.exe create a.img 1M\"");
    EXPECT_EQ(dovrak::QCreateLine("", "", "", kWindowsCreate), "\"\\qemu-img.exe create  M\"");
    EXPECT_EQ(dovrak::RunAppLine("C:\\QEMU"), "\"C:\\QE\"");
    EXPECT_EQ(dovrak::RunAppLine("x"), "\"\"");
}

TEST(RunnerLines, BlanksPassAsTheyAre) {
    EXPECT_EQ(dovrak::QCreateLine("C:\\Program Files\\QEMU\r\n", "D:\\my vm\\a b.img", "10",
                                  kWindowsCreate),
              "\"C:\\Program Files\\QEMU\\qemu-img.exe create D:\\my vm\\a b.img 10M\"");
}

TEST(RunnerLines, QConvertHandsOnItsOperands) {
    EXPECT_EQ(dovrak::QConvertLine("C:\\QEMU\r\n", "-O qcow2 a.img b.qcow2", kWindowsConvert),
              "\"C:\\QEMU\\qemu-img.exe convert -O qcow2 a.img b.qcow2\"");
}

TEST_F(Runners, QCreateRunsQemuImgInTheFolder) {
    StandIn(folder_ + "/qemu-img");
    std::string folderText = folder_ + "\r\n";
    EXPECT_EQ(Finished(QCreate(folderText.c_str(), "disk.img", "2048")), "Finished");
    EXPECT_EQ(Args(), "create\ndisk.img\n2048M\n");
}

TEST_F(Runners, QConvertRunsQemuImgConvert) {
    StandIn(folder_ + "/qemu-img");
    std::string folderText = folder_ + "\r\n";
    EXPECT_EQ(Finished(QConvert(folderText.c_str(), "-O qcow2 a.img b.qcow2")), "Finished");
    EXPECT_EQ(Args(), "convert\n-O\nqcow2\na.img\nb.qcow2\n");
}

TEST_F(Runners, RunAppRunsAProgramWhosePathHasBlanks) {
    std::filesystem::create_directory("my tools");
    std::string program = StandIn(folder_ + "/my tools/tool");
    std::string command = program + "\r\n";
    EXPECT_EQ(Finished(RunApp(command.c_str(), 0)), "Finished");
    EXPECT_EQ(Args(), "");
    EXPECT_TRUE(Exists(folder_ + "/args.txt"));
}

TEST_F(Runners, RunAppRunsACommandLine) {
    std::string program = StandIn(folder_ + "/tool");
    std::string command = program + " one two\r\n";
    EXPECT_EQ(Finished(RunApp(command.c_str(), 99)), "Finished");
    EXPECT_EQ(Args(), "one\ntwo\n");
}

TEST_F(Runners, RunnersWaitForTheCommand) {
    std::string command = "sleep 0.3; echo done > '" + folder_ + "/waited'\r\n";
    Take(RunApp(command.c_str(), 0));
    EXPECT_EQ(ReadBytes(folder_ + "/waited"), "done\n");
}

TEST_F(Runners, FailuresStillFinish) {
    EXPECT_EQ(Finished(QCreate("/no/such/folder\r\n", "a.img", "1")), "Finished");
    EXPECT_EQ(Finished(QConvert(nullptr, nullptr)), "Finished");
    EXPECT_EQ(Finished(RunApp("/no/such/program\r\n", 0)), "Finished");
    EXPECT_EQ(Finished(RunApp(nullptr, 0)), "Finished");
    EXPECT_EQ(Finished(QCreate(nullptr, nullptr, nullptr)), "Finished");
}
