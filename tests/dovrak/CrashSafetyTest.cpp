// A writer killed at any moment leaves each file whole: always exactly one of the complete
// contents it writes, never a mix, a cut-off or an empty file. What it leaves besides is cleared
// by the next writer, while writers that are still at work keep what they use.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/dovrak/TestSupport.h"

using namespace dovrak_test;

namespace {

// Runs the helper program as a separate process, because only a real process can be ended by
// SIGKILL at an arbitrary point of a write.
class CrashSafety : public InTempFolder {
protected:
    pid_t StartHelper(std::vector<std::string> args)
    {
        // If the helper cannot be executed, the child exits with 127 and never creates its ready
        // file, which KillAfter then reports.
        pid_t pid = ::fork();
        if (pid == 0) {
            std::vector<char*> argv;
            std::string helper = DOVRAK_HELPER;
            argv.push_back(helper.data());
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(helper.c_str(), argv.data());
            ::_exit(127);
        }
        return pid;
    }
    // Waits until the writer has written twice (it then creates the ready file), lets it go on
    // for `wait`, and kills it.
    void KillAfter(pid_t pid, const std::string& ready, std::chrono::microseconds wait)
    {
        // Polls for at least ten seconds (20000 times 500 microseconds) before giving up.
        for (int i = 0; i < 20000 && !Exists(ready); ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        // Remembered before the file is removed; the removal makes the next round wait for its own
        // writer and keeps the file out of Names.
        bool started = Exists(ready);
        ::unlink(ready.c_str());
        if (started)
            std::this_thread::sleep_for(wait);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Checked only after the kill and the wait, so a failure here leaves no writer running and
        // no zombie.
        ASSERT_TRUE(started) << "the writer never got going";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
    }
    static std::string Lines(char c, std::size_t n, int count)
    {
        // Lines('a', 40000, 6) is six lines of 40002 bytes with their line ends, 240012 bytes in
        // all.
        std::string one = std::string(n, c) + "\r\n", all;
        for (int i = 0; i < count; ++i)
            all += one;
        return all;
    }
};

// Also passed to the helper, so that its contents and those expected here have the same length.
constexpr std::size_t ValueBytes = 40000;

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, and the callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Writes `path` `times` times with values of ValueBytes; how many writes were not answered "0".
int FailedWrites(const char* path, int times)
{
    const std::string v(ValueBytes, 'v');
    int failed = 0;
    for (int i = 0; i < times; ++i)
        if (Take(OpenConfigPut(path, v.c_str(), v.c_str(), "", "", "", "")).text != "0")
            ++failed;
    return failed;
}

} // namespace

TEST_F(CrashSafety, KilledOpenConfigPutLeavesOneWholeContent)
{
    // Six lines, because the helper passes the same value for all six values of OpenConfigPut.
    const std::string a = Lines('a', ValueBytes, 6), b = Lines('b', ValueBytes, 6);
    WriteBytes("config.ini", a);
    // The fixed seed repeats the same delays of 0 to 20 milliseconds on each run, though where in
    // a write the kill lands still varies.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> micros(0, 20000);
    int sawA = 0, sawB = 0;
    for (int round = 0; round < 150; ++round) {
        std::string ready = folder_ + "/ready";
        pid_t pid = StartHelper({"write", folder_ + "/config.ini", std::to_string(ValueBytes), ready});
        // Must come before KillAfter: a failed fork gives -1, and kill with -1 signals every
        // process the user may signal.
        ASSERT_GT(pid, 0);
        KillAfter(pid, ready, std::chrono::microseconds(micros(random)));
        std::string now = ReadBytes("config.ini");
        ASSERT_TRUE(now == a || now == b)
            << "round " << round << ": " << now.size() << " bytes, not one of the two contents";
        (now == a ? sawA : sawB)++;
    }
    // The writer really wrote: both contents were seen.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
}

TEST_F(CrashSafety, KilledSaveMLeavesEachFileWhole)
{
    const std::string a = Lines('a', ValueBytes, 1), b = Lines('b', ValueBytes, 1);
    std::mt19937 random(777);
    std::uniform_int_distribution<int> micros(0, 20000);
    for (int round = 0; round < 80; ++round) {
        std::string ready = folder_ + "/ready";
        pid_t pid = StartHelper({"savem", std::to_string(ValueBytes), ready});
        ASSERT_GT(pid, 0);
        KillAfter(pid, ready, std::chrono::microseconds(micros(random)));
        // The kill may fall between two files, so one may hold a and another b; each is judged by
        // itself.
        for (const char* name : {"machine0.ini", "HDD.ini", "CDROM.ini"}) {
            std::string now = ReadBytes(name);
            ASSERT_TRUE(now == a || now == b) << name << " in round " << round << ": " << now.size();
        }
    }
}

TEST_F(CrashSafety, TheNextWriteRemovesWhatAKilledWriterLeft)
{
    WriteBytes("config.ini", Lines('a', ValueBytes, 6));
    std::mt19937 random(99);
    std::uniform_int_distribution<int> micros(0, 20000);
    // Not every kill lands inside a write, so rounds go on until something besides config.ini
    // remains, at most 100 times.
    bool leftBehind = false;
    for (int round = 0; round < 100 && !leftBehind; ++round) {
        std::string ready = folder_ + "/ready";
        pid_t pid = StartHelper({"write", folder_ + "/config.ini", std::to_string(ValueBytes), ready});
        ASSERT_GT(pid, 0);
        KillAfter(pid, ready, std::chrono::microseconds(micros(random)));
        leftBehind = Names() != std::vector<std::string>{"config.ini"};
    }
    ASSERT_TRUE(leftBehind) << "no writer was killed in the middle of a write";
    // One complete write from this process has to clear the leftovers, whose writer is dead by
    // now.
    EXPECT_EQ(FailedWrites("config.ini", 1), 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"config.ini"});
}

TEST_F(CrashSafety, WritersInTwoProcessesKeepEachOthersTemporaryFiles)
{
    pid_t other = ::fork();
    ASSERT_GE(other, 0);
    // _exit ends the child without running the test framework's cleanup a second time. The cap of
    // 100 keeps the count of failures within the eight bits of an exit status.
    if (other == 0)
        ::_exit(std::min(FailedWrites("config.ini", 200), 100));
    const int failedHere = FailedWrites("config.ini", 200);
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(failedHere, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Neither process may leave a temporary file behind once both are done.
    EXPECT_EQ(Names(), std::vector<std::string>{"config.ini"});
}
