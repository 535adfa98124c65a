// The line-file store through the library's exports: OpenConfigGet, OpenConfigPut, MachineSave,
// SaveM.
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;

namespace {

// The tests name their files relative to the working folder, and one of them lists "." and expects
// just the files it wrote itself, so a test has to start in an empty folder of its own.
class LineFile : public InTempFolder {};

// Returns line n and checks on every call that the answer has the fixed length of 1000 and is
// filled with zeros after its text. A line that does not exist comes back as "", an empty line as
// CR LF, so the tests can tell the two apart.
std::string Get(const char* path, int32_t n)
{
    Result r = Take(OpenConfigGet(path, n));
    EXPECT_EQ(r.count, 1000u);
    EXPECT_TRUE(r.zeroAfter);
    // Every byte after the text is zero.
    EXPECT_EQ(r.bytes.find_first_not_of('\0', r.text.size()), std::string::npos);
    return r.text;
}

// Writes six values and requires success, which is the one-character text "0" and not a padded
// buffer. Tests that expect an error number call OpenConfigPut directly, because this helper would
// fail them.
void Put6(const char* path, const char* a, const char* b, const char* c, const char* d, const char* e, const char* f)
{
    Result r = Take(OpenConfigPut(path, a, b, c, d, e, f));
    EXPECT_EQ(r.text, "0");
    EXPECT_EQ(r.count, 1u);
}

// Holds blanks, a colon and backslashes, so the exact comparisons also show that a value is
// neither quoted nor escaped.
const char* const Folder = "C:\\Program Files\\QEMU";

// The error numbers the writers answer with: errno here, GetLastError on Windows.
#ifdef _WIN32
const std::string IsAFolder = std::to_string(ERROR_ACCESS_DENIED);
const std::string NoSuchFolder = std::to_string(ERROR_PATH_NOT_FOUND);
#else
const std::string IsAFolder = std::to_string(EISDIR);
// The tests expect this same number for a null or empty path, not just for a path whose folder is
// missing.
const std::string NoSuchFolder = std::to_string(ENOENT);
#endif

} // namespace

TEST_F(LineFile, PutWritesSixLinesExactly)
{
    Put6("config.ini", "12", "34", "1", Folder, "0", "EOF");
    // The values stand in argument order and the last one is closed by CR LF too.
    EXPECT_EQ(ReadBytes("config.ini"), std::string("12\r\n34\r\n1\r\n") + Folder + "\r\n0\r\nEOF\r\n");
}

TEST_F(LineFile, GetReadsLinesWithTheirLineEnd)
{
    Put6("config.ini", "12", "34", "1", Folder, "0", "EOF");
    EXPECT_EQ(Get("config.ini", 1), "12\r\n");
    EXPECT_EQ(Get("config.ini", 4), std::string(Folder) + "\r\n");
    EXPECT_EQ(Get("config.ini", 6), "EOF\r\n");
    EXPECT_EQ(Get("config.ini", 7), "");
    EXPECT_EQ(Get("config.ini", 0), "");
    EXPECT_EQ(Get("config.ini", -1), "");
    // Computing n - 1 would overflow for this value, so numbers below 1 have to be turned away
    // before any such arithmetic.
    EXPECT_EQ(Get("config.ini", INT32_MIN), "");
    EXPECT_EQ(Get("config.ini", INT32_MAX), "");
}

TEST_F(LineFile, EmptyAndNullValuesMakeEmptyLines)
{
    Put6("a.ini", "", nullptr, "x", "", "", nullptr);
    EXPECT_EQ(ReadBytes("a.ini"), "\r\n\r\nx\r\n\r\n\r\n\r\n");
    Result r = Take(OpenConfigGet("a.ini", 1));
    EXPECT_EQ(r.text, "\r\n");
    EXPECT_EQ(Get("a.ini", 2), "\r\n");
    EXPECT_EQ(Get("a.ini", 3), "x\r\n");
}

TEST_F(LineFile, AValueReadBackIsWrittenWithASecondLineEnd)
{
    Put6("config.ini", "12", "34", "1", Folder, "0", "EOF");
    std::string folder = Get("config.ini", 4);
    Put6("config.ini", "12", "34", "1", folder.c_str(), "0", "EOF");
    EXPECT_EQ(ReadBytes("config.ini"), std::string("12\r\n34\r\n1\r\n") + Folder + "\r\n\r\n0\r\nEOF\r\n");
    EXPECT_EQ(Get("config.ini", 5), "\r\n");
    EXPECT_EQ(Get("config.ini", 6), "0\r\n");
    EXPECT_EQ(Get("config.ini", 7), "EOF\r\n");
    EXPECT_EQ(Get("config.ini", 8), "");
}

TEST_F(LineFile, LfAloneReadsLikeCrLfAndInnerCrStays)
{
    WriteBytes("lf.ini", "one\ntw\ro\nthree");
    EXPECT_EQ(Get("lf.ini", 1), "one\r\n");
    EXPECT_EQ(Get("lf.ini", 2), "tw\ro\r\n");
    EXPECT_EQ(Get("lf.ini", 3), "three\r\n");
    EXPECT_EQ(Get("lf.ini", 4), "");
}

TEST_F(LineFile, CrAtTheVeryEndBelongsToTheLineEnd)
{
    WriteBytes("cr.ini", "a\r\nb\r");
    // The closing CR counts as half a line end: it is dropped before CR LF is added, or the answer
    // would be "b\r\r\n".
    EXPECT_EQ(Get("cr.ini", 2), "b\r\n");
    EXPECT_EQ(Get("cr.ini", 3), "");
    WriteBytes("cr2.ini", "a\r\r\n");
    // Just one CR goes with the LF. The first CR stays as text, and the CR LF is then put back
    // behind it.
    EXPECT_EQ(Get("cr2.ini", 1), "a\r\r\n");
    WriteBytes("cr3.ini", "\r");
    // A file that holds a single CR has one line, and that line is empty.
    EXPECT_EQ(Get("cr3.ini", 1), "\r\n");
}

TEST_F(LineFile, EmptyFileAndTrailingLineEnd)
{
    WriteBytes("empty.ini", "");
    EXPECT_EQ(Get("empty.ini", 1), "");
    WriteBytes("one.ini", "x\r\n");
    EXPECT_EQ(Get("one.ini", 1), "x\r\n");
    EXPECT_EQ(Get("one.ini", 2), "");
    WriteBytes("blank.ini", "\n\n");
    // Two LFs end two empty lines. The nothing after the second LF is not a third line.
    EXPECT_EQ(Get("blank.ini", 2), "\r\n");
    EXPECT_EQ(Get("blank.ini", 3), "");
}

TEST_F(LineFile, ByteOrderMarkIsPartOfLineOne)
{
    WriteBytes("bom.ini", "\xEF\xBB\xBFvalue\r\n");
    EXPECT_EQ(Get("bom.ini", 1), "\xEF\xBB\xBFvalue\r\n");
}

TEST_F(LineFile, LongLinesAreCutAtTheResultLength)
{
    // The lengths lie around the limit of 1000, which includes the line end. 999 + 2 is one too
    // many, so the LF is lost; 998 + 2 just fits; of 1200 characters the first 1000 remain, with
    // no line end.
    std::string l999(999, 'a'), l998(998, 'b'), l1200(1200, 'c');
    WriteBytes("long.ini", l999 + "\r\n" + l998 + "\r\n" + l1200 + "\r\nend\r\n");
    EXPECT_EQ(Get("long.ini", 1), l999 + "\r");
    EXPECT_EQ(Get("long.ini", 2), l998 + "\r\n");
    EXPECT_EQ(Get("long.ini", 3), std::string(1000, 'c'));
    EXPECT_EQ(Get("long.ini", 4), "end\r\n");
}

TEST_F(LineFile, LinesAfterTheThousandthAreNeverRead)
{
    std::string content;
    for (int i = 1; i <= 1200; ++i)
        content += std::to_string(i) + "\r\n";
    WriteBytes("many.ini", content);
    EXPECT_EQ(Get("many.ini", 1), "1\r\n");
    EXPECT_EQ(Get("many.ini", 1000), "1000\r\n");
    // The file does have this line, yet the answer is the same as past the end of the file, so a
    // caller cannot tell the two cases apart.
    EXPECT_EQ(Get("many.ini", 1001), "");
    EXPECT_EQ(Get("many.ini", 1200), "");
}

TEST_F(LineFile, AMissingFileReadsEmptyAndIsNotCreated)
{
    EXPECT_EQ(Get("missing.ini", 1), "");
    EXPECT_FALSE(Exists("missing.ini"));
    // A null or empty path reads like a missing file.
    EXPECT_EQ(Get(nullptr, 1), "");
    EXPECT_EQ(Get("", 1), "");
    EXPECT_EQ(Get(".", 1), ""); // a folder reads as no lines
}

TEST_F(LineFile, ValuesWithLineBreaksMoveLaterLinesDown)
{
    Put6("m.ini", "a\r\nb", "c", "d", "e", "f", "g");
    EXPECT_EQ(Get("m.ini", 2), "b\r\n");
    EXPECT_EQ(Get("m.ini", 7), "g\r\n");
}

TEST_F(LineFile, BytesPassUnchanged)
{
    std::string high;
    // Zero is left out because it would end the C string, CR and LF because they would change the
    // lines. The other 253 byte values have to come back without any character conversion.
    for (int c = 1; c < 256; ++c)
        if (c != '\r' && c != '\n')
            high += static_cast<char>(c);
    Put6("bytes.ini", high.c_str(), "", "", "", "", "");
    EXPECT_EQ(Get("bytes.ini", 1), high + "\r\n");
}

TEST_F(LineFile, PutReplacesAnExistingFileWhole)
{
    // The old content is far longer than the 18 bytes that replace it, so writing over it without
    // cutting the file would leave a tail of x.
    WriteBytes("config.ini", std::string(5000, 'x'));
    Put6("config.ini", "1", "2", "3", "4", "5", "6");
    EXPECT_EQ(ReadBytes("config.ini"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
}

TEST_F(LineFile, WritingLeavesNoTemporaryFileBehind)
{
    Put6("config.ini", "1", "2", "3", "4", "5", "6");
    Take(SaveM("machine0.ini", "0", "h", "c", "END"));
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted first. In byte order
    // capitals come before small letters.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"CDROM.ini", "HDD.ini", "config.ini", "machine0.ini"}));
}

#ifndef _WIN32
TEST_F(LineFile, PutKeepsTheFilesPermissions)
{
    Put6("config.ini", "1", "2", "3", "4", "5", "6");
    // Under the usual umask of 022 a new file gets 0644, so 0640 survives the second write just
    // when the mode is carried over.
    ASSERT_EQ(::chmod("config.ini", 0640), 0);
    Put6("config.ini", "a", "b", "c", "d", "e", "f");
    struct stat st {};
    ASSERT_EQ(::stat("config.ini", &st), 0);
    // The mask removes the file type bits, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}
#endif

#ifndef _WIN32
TEST_F(LineFile, PutWritesThroughSymbolicLinks)
{
    std::filesystem::create_directory("real");
    std::filesystem::create_directory("sub");
    WriteBytes("real/config.ini", "old\r\n");
    std::filesystem::create_symlink("real/config.ini", "link.ini");
    // Relative to the link's own folder, through a second link, to a file not made yet.
    std::filesystem::create_symlink("../real/new.ini", "sub/new.ini");
    std::filesystem::create_symlink("sub/new.ini", "chain.ini");
    // A link to itself never reaches a file, so the write must give up with ELOOP and leave the
    // link in place.
    std::filesystem::create_symlink("loop.ini", "loop.ini");
    Put6("link.ini", "1", "2", "3", "4", "5", "6");
    Put6("chain.ini", "a", "b", "c", "d", "e", "f");
    EXPECT_EQ(Take(OpenConfigPut("loop.ini", "1", "2", "3", "4", "5", "6")).text, std::to_string(ELOOP));
    // Renaming a finished file over the given path would turn the link into a plain file and leave
    // its target old. The links must therefore still be links, and the new content must be in the
    // folder "real".
    for (const char* link : {"link.ini", "sub/new.ini", "chain.ini", "loop.ini"})
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
    EXPECT_EQ(ReadBytes("real/config.ini"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    EXPECT_EQ(ReadBytes("real/new.ini"), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
}
#endif

TEST_F(LineFile, AFileThatCannotBeWrittenIsLeftAloneAndReportedByItsErrorNumber)
{
    std::filesystem::create_directory("folder.ini");
    Result r = Take(OpenConfigPut("folder.ini", "1", "2", "3", "4", "5", "6"));
    EXPECT_EQ(r.text, IsAFolder);
    EXPECT_TRUE(std::filesystem::is_directory("folder.ini"));
    r = Take(OpenConfigPut("no/such/folder/config.ini", "1", "2", "3", "4", "5", "6"));
    EXPECT_EQ(r.text, NoSuchFolder);
    r = Take(OpenConfigPut(nullptr, "1", "2", "3", "4", "5", "6"));
    EXPECT_EQ(r.text, NoSuchFolder);
    r = Take(MachineSave("", "1", "2", "3", "4", 0, 0, 0));
    EXPECT_EQ(r.text, NoSuchFolder);
}

#ifdef _WIN32
TEST_F(LineFile, AReadOnlyFileIsRefusedAndKept)
{
    WriteBytes("config.ini", "old\r\n");
    ASSERT_TRUE(SetFileAttributesA("config.ini", FILE_ATTRIBUTE_READONLY));
    Result r = Take(OpenConfigPut("config.ini", "1", "2", "3", "4", "5", "6"));
    EXPECT_EQ(r.text, std::to_string(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadBytes("config.ini"), "old\r\n");
    // The refused write must not have cleared the attribute on the way.
    EXPECT_NE(GetFileAttributesA("config.ini") & FILE_ATTRIBUTE_READONLY, 0u);
    // Windows does not delete a file while it is read-only, so the attribute has to go before the
    // folder can be cleared away.
    SetFileAttributesA("config.ini", FILE_ATTRIBUTE_NORMAL);
}
#endif

TEST_F(LineFile, MachineSaveWritesFourLinesAndIgnoresItsLastArguments)
{
    Result r = Take(MachineSave("m.ini", "a", "b", "", "d", 0, 0, 0));
    EXPECT_EQ(r.text, "0");
    EXPECT_EQ(ReadBytes("m.ini"), "a\r\nb\r\n\r\nd\r\n");
    // Quite different numbers give the same bytes as the zeros above, so the last three arguments
    // do not reach the file.
    Take(MachineSave("m2.ini", "a", "b", "", "d", -1, 12345, INT32_MIN));
    EXPECT_EQ(ReadBytes("m2.ini"), ReadBytes("m.ini"));
}

TEST_F(LineFile, SaveMWritesTheProfileAndTheTwoImageFiles)
{
    // The second argument goes to the named profile, the third to HDD.ini, the fourth to
    // CDROM.ini, and "END" to none of them. An empty image path still makes its file, with one
    // empty line.
    Result r = Take(SaveM("machine0.ini", "3210101", "D:\\vm\\disk.img", "", "END"));
    EXPECT_EQ(r.text, "0");
    EXPECT_EQ(ReadBytes("machine0.ini"), "3210101\r\n");
    EXPECT_EQ(ReadBytes("HDD.ini"), "D:\\vm\\disk.img\r\n");
    EXPECT_EQ(ReadBytes("CDROM.ini"), "\r\n");
}

TEST_F(LineFile, SaveMWritesTheImageFilesInTheWorkingFolderWhateverThePath)
{
    std::filesystem::create_directory("other");
    // The profile follows its path into "other", while the two image files stay in the working
    // folder.
    Take(SaveM("other/profile.ini", "1", "h.img", "c.iso", "END"));
    EXPECT_EQ(ReadBytes("other/profile.ini"), "1\r\n");
    EXPECT_EQ(ReadBytes("HDD.ini"), "h.img\r\n");
    EXPECT_EQ(ReadBytes("CDROM.ini"), "c.iso\r\n");
    EXPECT_FALSE(Exists("other/HDD.ini"));
}

TEST_F(LineFile, SaveMGoesOnWhenTheProfileCannotBeWritten)
{
    Result r = Take(SaveM("no/such/folder/machine0.ini", "1", "h.img", "c.iso", "END"));
    EXPECT_EQ(r.text, NoSuchFolder);
    EXPECT_EQ(ReadBytes("HDD.ini"), "h.img\r\n");
    EXPECT_EQ(ReadBytes("CDROM.ini"), "c.iso\r\n");
}

TEST_F(LineFile, SaveMReportsTheFirstFileThatCouldNotBeWrittenAndWritesTheOthers)
{
    // A folder in the place of HDD.ini makes the middle one of the three writes fail.
    std::filesystem::create_directory("HDD.ini");
    Result r = Take(SaveM("machine0.ini", "42", "h.img", "c.iso", "END"));
    // CDROM.ini is written after the failure, and its success must not replace the error number.
    EXPECT_EQ(r.text, IsAFolder);
    EXPECT_EQ(ReadBytes("machine0.ini"), "42\r\n");
    EXPECT_EQ(ReadBytes("CDROM.ini"), "c.iso\r\n");
}

TEST_F(LineFile, SaveMReplacesAnOlderProfile)
{
    WriteBytes("machine0.ini", "old profile\r\nsecond\r\n");
    Take(SaveM("machine0.ini", "42", "", "", "END"));
    EXPECT_EQ(ReadBytes("machine0.ini"), "42\r\n");
}

TEST_F(LineFile, SeveralThreadsReadAndWriteAtOnce)
{
    // Each writer's file stays its own, and a reader of a shared file always sees a whole one.
    Put6("shared.ini", "A", "A", "A", "A", "A", "A");
    std::vector<std::thread> threads;
    // The threads count what goes wrong, and the main thread checks the sum once they have ended.
    std::atomic<int> torn{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &torn] {
            std::string own = "own" + std::to_string(t) + ".ini";
            // Threads 0 and 2 write "A", threads 1 and 3 write "B", so the shared file keeps
            // changing between two contents of equal length.
            std::string mark = std::string(1, static_cast<char>('A' + t % 2));
            for (int i = 0; i < 200; ++i) {
                // The numbers of the threads do not overlap: thread 2 writes 2000 to 2199. A value
                // that strayed in from another thread would be noticed.
                std::string v = std::to_string(t * 1000 + i);
                Free(OpenConfigPut(own.c_str(), v.c_str(), "x", "y", "z", "w", v.c_str()));
                Result line = Take(OpenConfigGet(own.c_str(), 6));
                if (line.text != v + "\r\n")
                    ++torn;
                Free(OpenConfigPut("shared.ini", mark.c_str(), mark.c_str(), mark.c_str(), mark.c_str(), mark.c_str(),
                                   mark.c_str()));
                Result l1 = Take(OpenConfigGet("shared.ini", 1));
                Result l6 = Take(OpenConfigGet("shared.ini", 6));
                // "A\r\n" and "B\r\n" both have 3 characters, while a file caught empty or half
                // written would give a shorter line. The letters are not compared, because another
                // thread may write between the two reads.
                if (l1.text.size() != 3 || l6.text.size() != 3)
                    ++torn;
            }
        });
    }
    // The threads use torn by reference, so they must end before it is read and before it goes out
    // of scope.
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(torn.load(), 0);
    std::string shared = ReadBytes("shared.ini");
    // Either letter may win, but the six lines must come from one and the same write.
    EXPECT_TRUE(shared == "A\r\nA\r\nA\r\nA\r\nA\r\nA\r\n" || shared == "B\r\nB\r\nB\r\nB\r\nB\r\nB\r\n") << shared;
}
