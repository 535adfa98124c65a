/*
 * Checks that a program's version comes from a note inside its own executable. The VersionText
 * tests run a probe program through a pipe and compare what it prints, while the ReadVersionNote
 * tests parse the same files without running them. The VERSION_PROBE_ macros hold the paths of
 * those programs.
 */
#include "platform/ProgramInfo.h"
#include "platform/posix/ElfVersionNote.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fendrel::platform {
namespace {

using test::ReadWholeFile;
using test::TestFolder;

// What a program prints as its own version text.
std::string VersionTextOf(const std::string& program)
{
    std::string output;
    // The quotes keep a path with spaces in one piece for the shell that popen starts. If no pipe
    // opens, the result is empty and matches no expected text.
    if (FILE* pipe = popen(('"' + program + '"').c_str(), "r")) {
        for (int c; (c = std::fgetc(pipe)) != EOF;)
            output += static_cast<char>(c);
        pclose(pipe);
    }
    if (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}

TEST(VersionText, ComesFromTheNoteInTheProgramFile)
{
    EXPECT_EQ(VersionTextOf(VERSION_PROBE_PROJECT), "1.0.4");
    EXPECT_EQ(VersionTextOf(VERSION_PROBE_2_3_17_9), "2.3.17");
    EXPECT_EQ(VersionTextOf(VERSION_PROBE_1_0_0_7), "1.0.0");
    EXPECT_EQ(VersionTextOf(VERSION_PROBE_NONE), "No build information available");
}

TEST(VersionText, SurvivesStripping)
{
    TestFolder folder;
    const std::string stripped = folder / "stripped";
    // The macro is joined to its neighbours by the preprocessor's string concatenation, so it must
    // expand to a string literal.
    ASSERT_EQ(std::system(("strip -o \"" + stripped + "\" \"" VERSION_PROBE_2_3_17_9 "\"").c_str()), 0);
    EXPECT_EQ(VersionTextOf(stripped), "2.3.17");
}

TEST(VersionText, ThisProgramCarriesNone)
{
    EXPECT_EQ(VersionText(), "No build information available");
    EXPECT_EQ(&VersionText(), &VersionText()); // read once, then kept
}

TEST(ReadVersionNote, ReadsAllFourNumbers)
{
    EXPECT_EQ(ReadVersionNote(VERSION_PROBE_2_3_17_9), (ProgramVersion{2, 3, 17, 9}));
    EXPECT_EQ(ReadVersionNote(VERSION_PROBE_PROJECT), (ProgramVersion{1, 0, 4, 0}));
}

TEST(ReadVersionNote, FindsNothingInFilesWithoutIt)
{
    TestFolder folder;
    const std::string text = folder / "text";
    std::ofstream(text) << "no program here\n";
    const std::string truncated = folder / "truncated";
    const std::string whole = ReadWholeFile(VERSION_PROBE_PROJECT);
    // 200 bytes hold more than a 64-byte ELF header, so the file starts like a real program and
    // then breaks off.
    std::ofstream(truncated, std::ios::binary) << whole.substr(0, 200);

    for (const std::string& path :
         {text, truncated, folder / "missing", folder.Path(), std::string(VERSION_PROBE_NONE)})
        EXPECT_EQ(ReadVersionNote(path), std::nullopt) << path;
}

} // namespace
} // namespace fendrel::platform
