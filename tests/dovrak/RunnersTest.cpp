// RunApp, QCreate, QConvert: what they start, and real runs with stand-in programs.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dovrak/src/Runners.h"
#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;
using Words = std::vector<std::string>;

namespace {

class Runners : public InTempFolder {
protected:
    // A stand-in program that writes its arguments, one per line, to args.txt and exits with
    // `code`.
    std::string StandIn(const std::string& path, int code = 0)
    {
        // The redirection encloses the whole loop, so args.txt is created even when no argument
        // arrives. The folder stands between single quotes in the script, so its path must not
        // contain one.
        WriteBytes(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + folder_ +
                             "/args.txt'\nexit " + std::to_string(code) + "\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }
    // ReadBytes gives an empty string for a missing file too, so a test that expects no arguments
    // must check first that args.txt exists.
    std::string Args() { return ReadBytes(folder_ + "/args.txt"); }
    std::string FolderText() const { return folder_ + "\r\n"; }
};

std::string Status(DovrakResult r)
{
    // Take releases r, which must not be used afterwards. A null result leaves the text empty and
    // so matches no expected status.
    Result t = Take(r);
    EXPECT_EQ(t.count, t.bytes.size());
    return t.text;
}

// compare clamps the length to what text has, so a text shorter than start is simply unequal.
bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

} // namespace

TEST(RunnerCalls, RunAppQuotesTheCommandLessItsLineEnd)
{
    EXPECT_EQ(dovrak::RunAppLine("C:\\Tools\\tool.exe\r\n"), "\"C:\\Tools\\tool.exe\"");
    EXPECT_EQ(dovrak::RunAppLine("C:\\QEMU"), "\"C:\\QE\""); // the last two go unexamined
    EXPECT_EQ(dovrak::RunAppLine("x"), "\"\"");
}

TEST(RunnerCalls, QCreateStartsQemuImgWithAnArgumentList)
{
    auto call = dovrak::QCreateCall("C:\\QEMU\r\n", "D:\\my vm\\disk.img", "2048", "\\qemu-img.exe");
    EXPECT_EQ(call.program, "C:\\QEMU\\qemu-img.exe");
    EXPECT_EQ(call.arguments, (Words{"create", "D:\\my vm\\disk.img", "2048M"}));
    call = dovrak::QCreateCall("/usr/bin\r\n", "a.img", "1", "/qemu-img");
    EXPECT_EQ(call.program, "/usr/bin/qemu-img");
    // The program name brings its own separator, so a folder that is empty once its line end is
    // gone yields a path at the root.
    EXPECT_EQ(dovrak::QCreateCall("\r\n", "a.img", "1", "/qemu-img").program, "/qemu-img");
}

TEST(RunnerCalls, QConvertTakesTheTwoImagesFromItsOperand)
{
    auto call = dovrak::QConvertCall("/usr/bin\r\n", "in.img \"my out.qcow2\"", "/qemu-img");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->program, "/usr/bin/qemu-img");
    EXPECT_EQ(call->arguments, (Words{"convert", "in.img", "my out.qcow2"}));
    // One, three or no words give no call: the operand must split into exactly two.
    EXPECT_FALSE(dovrak::QConvertCall("/usr/bin\r\n", "only.img", "/qemu-img"));
    EXPECT_FALSE(dovrak::QConvertCall("/usr/bin\r\n", "a b c", "/qemu-img"));
    EXPECT_FALSE(dovrak::QConvertCall("/usr/bin\r\n", "", "/qemu-img"));
}

TEST(RunnerCalls, WordsSplitAtBlanksAndGroupInQuotes)
{
    // Quotes group characters but do not end a word, so x"y z"w is the single word xy zw. An empty
    // pair still makes a word, and an unclosed quote runs to the end of the text.
    const struct {
        const char* text;
        Words words;
    } cases[] = {
        {"a b", {"a", "b"}},
        {"  a \t b  ", {"a", "b"}},
        {"\"a b\" c", {"a b", "c"}},
        {"x\"y z\"w", {"xy zw"}},
        {"\"\" b", {"", "b"}},
        {"\"open", {"open"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dovrak::SplitWords(c.text), c.words) << c.text;
}

TEST_F(Runners, QCreateRunsQemuImgInTheFolderAndWaits)
{
    StandIn(folder_ + "/qemu-img");
    EXPECT_EQ(Status(QCreate(FolderText().c_str(), "disk.img", "2048")), "Finished");
    EXPECT_EQ(Args(), "create\ndisk.img\n2048M\n");
}

TEST_F(Runners, AnImagePathCannotInjectACommand)
{
    // A shell that interpreted one of these names would run touch in the current folder, which is
    // the test's own, so the relative path "injected" would show it.
    StandIn(folder_ + "/qemu-img");
    EXPECT_EQ(Status(QCreate(FolderText().c_str(), "a.img; touch injected", "1")), "Finished");
    EXPECT_EQ(Args(), "create\na.img; touch injected\n1M\n");
    // The inner quotes keep each name one word; without them the blanks would make four words and
    // the operand would be refused.
    EXPECT_EQ(Status(QConvert(FolderText().c_str(), "\"$(touch injected)\" \"`touch injected`\"")), "Finished");
    EXPECT_EQ(Args(), "convert\n$(touch injected)\n`touch injected`\n");
    EXPECT_FALSE(Exists("injected"));
}

TEST_F(Runners, QConvertRunsQemuImgConvert)
{
    StandIn(folder_ + "/qemu-img");
    EXPECT_EQ(Status(QConvert(FolderText().c_str(), "a.img \"b c.qcow2\"")), "Finished");
    EXPECT_EQ(Args(), "convert\na.img\nb c.qcow2\n");
}

TEST_F(Runners, AFailingQemuImgStillRanToItsEnd)
{
    StandIn(folder_ + "/qemu-img", 1);
    // The status tells that the program ran, not that it succeeded: exit status 1 gives the same
    // text as 0.
    EXPECT_EQ(Status(QCreate(FolderText().c_str(), "a.img", "1")), "Finished");
}

TEST_F(Runners, WhatCannotStartIsReported)
{
    EXPECT_TRUE(StartsWith(Status(QCreate("/no/such/folder\r\n", "a.img", "1")), "Failed: "));
    EXPECT_TRUE(StartsWith(Status(QCreate(nullptr, nullptr, nullptr)), "Failed: "));
    // This folder has no qemu-img either, yet the report is about the operand, which takes
    // precedence over the missing program.
    EXPECT_EQ(Status(QConvert(FolderText().c_str(), "one.img")),
              "Failed: the operand must name an input and an output image");
    EXPECT_TRUE(StartsWith(Status(QConvert(nullptr, nullptr)), "Failed: "));
    EXPECT_EQ(Status(RunApp("/no/such/program\r\n", 0)), "Failed: the command was not found");
    EXPECT_FALSE(Exists(folder_ + "/args.txt"));
}

TEST_F(Runners, RunAppRunsAProgramWhosePathHasBlanks)
{
    std::filesystem::create_directory("my tools");
    std::string command = StandIn(folder_ + "/my tools/tool") + "\r\n";
    EXPECT_EQ(Status(RunApp(command.c_str(), 0)), "Finished");
    EXPECT_TRUE(Exists(folder_ + "/args.txt"));
    EXPECT_EQ(Args(), "");
}

TEST_F(Runners, RunAppRunsACommandLineThroughTheInterpreter)
{
    std::string command = StandIn(folder_ + "/tool") + " one \"two three\"\r\n";
    EXPECT_EQ(Status(RunApp(command.c_str(), 99)), "Finished");
    EXPECT_EQ(Args(), "one\ntwo three\n");
}

TEST_F(Runners, RunAppWaitsForTheCommand)
{
    // The pause makes an early return visible: the file would not exist yet and would read as
    // empty.
    std::string command = "sleep 0.3; echo done > '" + folder_ + "/waited'\r\n";
    EXPECT_EQ(Status(RunApp(command.c_str(), 0)), "Finished");
    EXPECT_EQ(ReadBytes(folder_ + "/waited"), "done\n");
}
