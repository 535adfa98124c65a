// Message boxes and sound: what they hand to the desktop programs, and how they degrade without
// them.
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

#include "dovrak/src/Identity.h"
#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;

namespace {

class Desktop : public InTempFolder {
protected:
    void SetUp() override
    {
        InTempFolder::SetUp();
        ::setenv("PATH", folder_.c_str(), 1); // only the stand-ins below can be found
        ::setenv("DISPLAY", ":99", 1);
        ::unsetenv("WAYLAND_DISPLAY");
    }
    // A stand-in for a desktop program: records its arguments in <name>.args, exits with `code`.
    void StandIn(const std::string& name, int code)
    {
        // The script writes the arguments, one to a line, to a temporary name and then renames it,
        // so a test that waits for the .args file never reads half of it. mv needs its full path
        // because PATH holds only the test's folder.
        std::string path = folder_ + "/" + name, args = folder_ + "/" + name + ".args";
        WriteBytes(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + args + ".tmp'\n/bin/mv '" +
                             args + ".tmp' '" + args + "'\nexit " + std::to_string(code) + "\n");
        ::chmod(path.c_str(), 0755);
    }
    std::string ArgsOf(const std::string& name) { return ReadBytes(folder_ + "/" + name + ".args"); }
    std::string Box(bool okCancel, const char* text = "Go on?", const char* caption = "Title")
    {
        Result r = Take(okCancel ? sMessageOkCancel(text, caption) : sMessageOK(text, caption));
        // The result has 128 bytes however short the answer is; text is the part before the first
        // zero byte.
        EXPECT_EQ(r.count, 128u);
        return r.text;
    }
};

} // namespace

TEST_F(Desktop, WithoutADisplayNoBoxAppears)
{
    ::unsetenv("DISPLAY");
    // A working zenity is present, so the "0" can come only from the missing display, and the
    // absent .args file shows that it was not run.
    StandIn("zenity", 0);
    EXPECT_EQ(Box(false), "0");
    EXPECT_EQ(Box(true), "0");
    EXPECT_FALSE(Exists(folder_ + "/zenity.args"));
}

TEST_F(Desktop, WithoutADialogProgramNoBoxAppears)
{
    EXPECT_EQ(Box(false), "0");
    EXPECT_EQ(Box(true), "0");
}

// The answers are "1" for OK, "2" for Cancel and "0" when no box could be shown. Exit status 1
// becomes "2" for a question but stays "1" for a plain message, where closing the window is as
// good as OK.
TEST_F(Desktop, ZenityShowsTheBoxes)
{
    StandIn("zenity", 0);
    EXPECT_EQ(Box(false, "Both drives are empty", "Fendrel"), "1");
    // With --no-markup, zenity shows characters such as < and & as they are instead of reading
    // them as Pango markup.
    EXPECT_EQ(ArgsOf("zenity"), "--info\n--no-markup\n--title=Fendrel\n--text=Both drives are empty\n");
    EXPECT_EQ(Box(true), "1");
    EXPECT_EQ(ArgsOf("zenity"), "--question\n--no-markup\n--ok-label=OK\n--cancel-label=Cancel\n--title=Title\n"
                                "--text=Go on?\n");
    StandIn("zenity", 1); // Cancel, or the window closed
    EXPECT_EQ(Box(true), "2");
    EXPECT_EQ(Box(false), "1");
    StandIn("zenity", 5); // the box failed
    EXPECT_EQ(Box(true), "0");
    EXPECT_EQ(Box(true, nullptr, nullptr), "0");
}

TEST_F(Desktop, KdialogShowsTheBoxesWhenThereIsNoZenity)
{
    StandIn("kdialog", 0);
    EXPECT_EQ(Box(false, "Hello", "Cap"), "1");
    EXPECT_EQ(ArgsOf("kdialog"), "--title\nCap\n--msgbox\nHello\n");
    EXPECT_EQ(Box(true, "Sure?", "Cap"), "1");
    // kdialog's yes/no box serves as the OK/Cancel box by relabelling its buttons, and its exit
    // status 1 again means Cancel.
    EXPECT_EQ(ArgsOf("kdialog"), "--title\nCap\n--yes-label\nOK\n--no-label\nCancel\n--yesno\nSure?\n");
    StandIn("kdialog", 1);
    EXPECT_EQ(Box(true), "2");
}

TEST_F(Desktop, XmessageShowsTheBoxesWhenNothingElseIs)
{
    // The buttons carry the codes 101 and 102 to keep them apart from xmessage's own failure
    // status 1: 101 gives "1", 102 gives "2" and 1 gives "0".
    StandIn("xmessage", 101);
    EXPECT_EQ(Box(false, "Hello", "Cap"), "1");
    EXPECT_EQ(ArgsOf("xmessage"), "-center\n-title\nCap\n-buttons\nOK:101\nHello\n");
    EXPECT_EQ(Box(true, "Sure?", "Cap"), "1");
    EXPECT_EQ(ArgsOf("xmessage"), "-center\n-title\nCap\n-buttons\nOK:101,Cancel:102\nSure?\n");
    StandIn("xmessage", 102);
    EXPECT_EQ(Box(true), "2");
    StandIn("xmessage", 1); // xmessage's own failure
    EXPECT_EQ(Box(true), "0");
}

TEST_F(Desktop, PlayWavStartsThePlayerAndReturns)
{
    StandIn("paplay", 0);
    WriteBytes("chord.wav", "RIFF");
    EXPECT_EQ(Take(PlayWav("chord.wav")).bytes, "OK");
    // PlayWav does not wait for the player, so the test polls for its record, for about five
    // seconds at most (200 times 25 milliseconds).
    for (int i = 0; i < 200 && !Exists(folder_ + "/paplay.args"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_EQ(ArgsOf("paplay"), "chord.wav\n");
}

TEST_F(Desktop, PlayWavUsesAplayWhenThereIsNoPaplay)
{
    StandIn("aplay", 0);
    WriteBytes("ding.wav", "RIFF");
    EXPECT_EQ(Take(PlayWav("ding.wav")).bytes, "OK");
    for (int i = 0; i < 200 && !Exists(folder_ + "/aplay.args"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_EQ(ArgsOf("aplay"), "ding.wav\n");
}

TEST_F(Desktop, PlayWavReportsWhatKeptTheSoundFromStarting)
{
    // The player is available, so the first two failures come from the sound's name alone; the
    // last check shows that none of these calls ran it.
    StandIn("paplay", 0);
    EXPECT_EQ(Take(PlayWav("/no/such/sound.wav")).bytes, "Failed: /no/such/sound.wav: No such file or directory");
    EXPECT_EQ(Take(PlayWav("")).bytes, "Failed: no sound was named");
    EXPECT_EQ(Take(PlayWav(nullptr)).bytes, "OK"); // only asks that nothing plays
    ::setenv("PATH", "/nowhere", 1);
    // The sound exists this time, which leaves the missing player as the only reason to fail.
    WriteBytes("ding.wav", "RIFF");
    EXPECT_EQ(Take(PlayWav("ding.wav")).bytes, "Failed: no sound player (paplay, aplay) was found");
    EXPECT_FALSE(Exists(folder_ + "/paplay.args"));
}

// The folder is what stands before the last separator. The separator stays only after a letter and
// a colon, since C: alone would mean the current folder of that drive; "1:" is no drive and loses
// it. A bare file name gives an empty text.
TEST(ProgramFolder, DriveRootsKeepTheirBackslash)
{
    EXPECT_EQ(dovrak::ProgramFolder("C:\\fendrel.exe", '\\'), "C:\\");
    EXPECT_EQ(dovrak::ProgramFolder("z:\\fendrel.exe", '\\'), "z:\\");
    EXPECT_EQ(dovrak::ProgramFolder("C:\\Program Files\\Fendrel\\fendrel.exe", '\\'), "C:\\Program Files\\Fendrel");
    EXPECT_EQ(dovrak::ProgramFolder("\\\\server\\share\\f.exe", '\\'), "\\\\server\\share");
    EXPECT_EQ(dovrak::ProgramFolder("1:\\f.exe", '\\'), "1:");
    EXPECT_EQ(dovrak::ProgramFolder("fendrel.exe", '\\'), "");
}

TEST(ProgramFolder, PosixPaths)
{
    EXPECT_EQ(dovrak::ProgramFolder("/usr/bin/fendrel", '/'), "/usr/bin");
    // The root keeps its slash, which tells it from the empty result for a name without a folder.
    EXPECT_EQ(dovrak::ProgramFolder("/fendrel", '/'), "/");
    EXPECT_EQ(dovrak::ProgramFolder("fendrel", '/'), "");
}
