// Message boxes and sound: what they hand to the desktop, and how they degrade without one.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "Identity.h"
#include "TestSupport.h"

using namespace dovrak_test;

namespace {

class Desktop : public InTempFolder {
protected:
    void SetUp() override {
        InTempFolder::SetUp();
        const char* path = ::getenv("PATH");
        ::setenv("PATH", (folder_ + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    }
    // A stand-in for a desktop program: records its arguments, then exits with `code`.
    void StandIn(const std::string& name, int code) {
        std::string path = folder_ + "/" + name;
        WriteBytes(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + folder_ +
                             "/" + name + ".args.tmp'\nmv '" + folder_ + "/" + name + ".args.tmp' '" +
                             folder_ + "/" + name + ".args'\nexit " + std::to_string(code) + "\n");
        ::chmod(path.c_str(), 0755);
    }
    std::string Box(bool okCancel, const char* text, const char* caption) {
        Result r = Take(okCancel ? sMessageOkCancel(text, caption) : sMessageOK(text, caption));
        EXPECT_EQ(r.count, 128u);
        return r.text;
    }
};

} // namespace

TEST_F(Desktop, WithoutADesktopNoBoxAppears) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    StandIn("zenity", 0);
    EXPECT_EQ(Box(false, "Hello", "Caption"), "0");
    EXPECT_EQ(Box(true, "Hello", "Caption"), "0");
    EXPECT_FALSE(Exists(folder_ + "/zenity.args"));
}

TEST_F(Desktop, TheOkBoxReportsButtonOne) {
    ::setenv("DISPLAY", ":99", 1);
    StandIn("zenity", 0);
    EXPECT_EQ(Box(false, "Both drives are empty", "Fendrel"), "1");
    EXPECT_EQ(ReadBytes(folder_ + "/zenity.args"),
              "--info\n--no-markup\n--title=Fendrel\n--text=Both drives are empty\n");
}

TEST_F(Desktop, TheOkCancelBoxReportsWhichButton) {
    ::setenv("DISPLAY", ":99", 1);
    StandIn("zenity", 0);
    EXPECT_EQ(Box(true, "Go on?", "Title"), "1");
    EXPECT_EQ(ReadBytes(folder_ + "/zenity.args"),
              "--question\n--no-markup\n--ok-label=OK\n--cancel-label=Cancel\n--title=Title\n"
              "--text=Go on?\n");
    StandIn("zenity", 1);
    EXPECT_EQ(Box(true, "Go on?", "Title"), "2");
    StandIn("zenity", 5);
    EXPECT_EQ(Box(true, "Go on?", "Title"), "0");
    EXPECT_EQ(Box(true, nullptr, nullptr), "0");
}

TEST_F(Desktop, PlayWavReturnsAtOnceAndThePlayerGetsTheName) {
    StandIn("paplay", 0);
    auto start = std::chrono::steady_clock::now();
    Result r = Take(PlayWav("chord.wav"));
    EXPECT_EQ(r.bytes, "OK");
    for (int i = 0; i < 100 && !Exists(folder_ + "/paplay.args"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadBytes(folder_ + "/paplay.args"), "chord.wav\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(Desktop, PlayWavSaysOkForAnyName) {
    EXPECT_EQ(Take(PlayWav(nullptr)).bytes, "OK");
    EXPECT_EQ(Take(PlayWav("")).bytes, "OK");
    ::setenv("PATH", folder_.c_str(), 1); // no player at all
    EXPECT_EQ(Take(PlayWav("/no/such/sound.wav")).bytes, "OK");
}

TEST(ProgramFolder, DriveRootsKeepTheirBackslash) {
    EXPECT_EQ(dovrak::ProgramFolder("C:\\fendrel.exe", '\\'), "C:\\");
    EXPECT_EQ(dovrak::ProgramFolder("z:\\fendrel.exe", '\\'), "z:\\");
    EXPECT_EQ(dovrak::ProgramFolder("C:\\Program Files\\Fendrel\\fendrel.exe", '\\'),
              "C:\\Program Files\\Fendrel");
    EXPECT_EQ(dovrak::ProgramFolder("\\\\server\\share\\f.exe", '\\'), "\\\\server\\share");
    EXPECT_EQ(dovrak::ProgramFolder("1:\\f.exe", '\\'), "1:");
    EXPECT_EQ(dovrak::ProgramFolder("fendrel.exe", '\\'), "");
}

TEST(ProgramFolder, PosixPaths) {
    EXPECT_EQ(dovrak::ProgramFolder("/usr/bin/fendrel", '/'), "/usr/bin");
    EXPECT_EQ(dovrak::ProgramFolder("/fendrel", '/'), "/");
    EXPECT_EQ(dovrak::ProgramFolder("fendrel", '/'), "");
}
