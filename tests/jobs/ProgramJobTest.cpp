/*
 * Follows a program job from its start to its report, with scripted programs in place of real
 * ones. Next sets what the coming program writes and how it ends, Start puts the job on the watch,
 * and polling the watch reads the log and fires the callbacks. The fixture's callbacks write into
 * one list, so the tests can compare which reports came and in what order. Without a script a
 * program ends at once with exit status 0 and no output.
 */
#include "jobs/JobWatch.h"
#include "platform/ProgramLogs.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/ScriptedPrograms.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fendrel::test {
namespace {

using platform::ProcessEnd;
namespace fs = std::filesystem;

// Jobs started on the watch, what they report written down in the order it came.
class ProgramJobTest : public ::testing::Test {
protected:
    // The callbacks are attached only after the watch has started the job. That loses no report,
    // because reports come from a later poll and not from the start itself. A test may replace a
    // callback on the returned job.
    ProgramJob& Start(const CommandLine& commandLine, const std::string& folder = "/usr/bin")
    {
        ProgramJob& job = programs.Jobs().Start(folder, commandLine);
        job.Progressed = [this](int percent) { heard.push_back("progress " + std::to_string(percent)); };
        job.Ended = [this](const JobOutcome& outcome) { heard.push_back("ended: " + outcome.Summary()); };
        job.LeftRunning = [this] { heard.push_back("left running"); };
        return job;
    }

    // Polls until the heard list has count entries.
    bool AwaitHeard(std::size_t count)
    {
        // Each try polls the watch first, since nothing is reported otherwise. The comparison is
        // "at least", so several reports arriving in one poll also end the wait.
        return testing::WaitUntil([&] {
            programs.Jobs().Poll();
            return heard.size() >= count;
        });
    }

    static CommandLine QemuImg(const char* verb) { return CommandLine("/usr/bin/qemu-img").Add(verb); }
    static CommandLine Emulator() { return CommandLine("/usr/bin/qemu-system-x86_64").Add("-m").Add("16"); }

    ScriptedPrograms programs;
    RecordingLog log;
    std::vector<std::string> heard;
};

TEST_F(ProgramJobTest, StartsWithAFreshLogInTheCacheFolderAndClearsOldOnesAtTheNextLook)
{
    // No job has run yet, so the test makes the log folder itself before planting an old log
    // there.
    fs::create_directories(programs.cache.LogFolder());
    const fs::path old = fs::path(programs.cache.LogFolder()) / "20200101-000000-000-qemu-img.log";
    std::ofstream(old) << "long ago\n";
    // One hour past the lifetime makes the file old enough to be cleared.
    fs::last_write_time(old, fs::file_time_type::clock::now() - platform::LogLifetime - std::chrono::hours(1));

    // The path is kept as a string of its own, because it is still needed after the poll below,
    // when the job may already be done.
    const std::string logPath = Start(QemuImg("info").AddQuoted("/vm/my disk.qcow2")).LogPath();
    EXPECT_TRUE(fs::exists(old)) << "not on the start's own path";
    programs.Jobs().Poll();
    EXPECT_FALSE(fs::exists(old));
    ASSERT_EQ(programs.jobs.size(), 1u);
    // The program's path is quoted even without a blank in it, a word given to Add is left bare,
    // and AddQuoted puts quotes around the path with the blank.
    EXPECT_EQ(programs.jobs[0].CommandLine(), R"("/usr/bin/qemu-img" info "/vm/my disk.qcow2")");
    EXPECT_EQ(programs.jobs[0].LogPath(), logPath);
    EXPECT_TRUE(fs::exists(logPath)) << "the new log is kept";
    EXPECT_EQ(fs::path(logPath).parent_path(), fs::path(programs.cache.LogFolder()));
    EXPECT_TRUE(logPath.ends_with("-qemu-img.log")) << logPath;
}

TEST_F(ProgramJobTest, AMissingProgramIsNamedWithItsFolderAndNothingStarts)
{
    // Must be set before the start, which is where the missing program is noticed and the error
    // thrown.
    programs.missing = {"/opt/qemu 8/qemu-img"};
    try {
        Start(CommandLine("/opt/qemu 8/qemu-img").Add("resize"), "/opt/qemu 8");
        ADD_FAILURE() << "started";
    } catch (const ProgramMissingError& missing) {
        EXPECT_STREQ(missing.what(), "qemu-img was not found in the QEMU base folder /opt/qemu 8");
    }
    EXPECT_TRUE(programs.jobs.empty());
    EXPECT_FALSE(programs.Jobs().Busy());
}

TEST_F(ProgramJobTest, ReportsTheEndOnceWithWhatTheProgramWroteAndEchoesIt)
{
    // The audio line is known noise and must not reach the summary, which keeps only the line
    // about the invalid option.
    programs.Next(
        {"audio: Could not init `oss' audio driver\nqemu-system-x86_64: -foo: invalid option\n", ProcessEnd{false, 1}});
    Start(Emulator()).EchoOutcomeTo(log);
    ASSERT_TRUE(programs.AwaitAllReported());

    const std::string summary = "qemu-system-x86_64 ended with exit status 1: qemu-system-x86_64: -foo: invalid option";
    EXPECT_EQ(heard, std::vector<std::string>{"ended: " + summary});
    EXPECT_EQ(log.lines, std::vector<std::string>{summary});
    // One more poll after the end has been reported must add nothing to the list.
    programs.Jobs().Poll();
    EXPECT_EQ(heard.size(), 1u) << "reported once";
}

TEST_F(ProgramJobTest, FollowsTheProgressInTheGrowingLogUpToItsLastCountBeforeTheEnd)
{
    // No end in the script: the program keeps running until the test writes to its log and ends it
    // by hand.
    programs.Next({"    (0.00/100%)\r", std::nullopt});
    Start(QemuImg("convert"));
    const ScriptedPrograms::Job& running = programs.jobs.at(0);
    ASSERT_TRUE(AwaitHeard(1));

    running.Write("    (12.50/100%)\r");
    ASSERT_TRUE(AwaitHeard(2));
    // Text and end both arrive before the next poll. 12.90 is cut to 12, which was already
    // reported, and 100 must still be reported ahead of the end.
    running.Write("    (12.90/100%)\r    (100.00/100%)\r\n");
    running.End({});
    ASSERT_TRUE(programs.AwaitAllReported());

    EXPECT_EQ(heard, (std::vector<std::string>{"progress 0", "progress 12", "progress 100",
                                               "ended: qemu-img ended with exit status 0"}));
}

TEST_F(ProgramJobTest, AWatchForAWhileLetsAProgramStillRunningThenGoUntouched)
{
    programs.Next({"", std::nullopt});
    ProgramJob& running = Start(Emulator());
    // With a watch of 0 ms the time is already up at the first look, so a program still running
    // then is let go.
    running.WatchFor(std::chrono::milliseconds(0));
    running.EchoOutcomeTo(log);
    ASSERT_TRUE(programs.AwaitAllReported());
    EXPECT_EQ(heard, std::vector<std::string>{"left running"});
    // The recording log marks this line as quiet, unlike the failure line in the test above that
    // echoes an exit status 1.
    EXPECT_EQ(log.lines, std::vector<std::string>{"(quiet) qemu-system-x86_64 started (still running after 0 s)"});

    // One that has ended by the time the watch looks is reported as ended.
    heard.clear();
    programs.Next({"", ProcessEnd{true, 6}});
    Start(Emulator()).WatchFor(std::chrono::milliseconds(0));
    ASSERT_TRUE(programs.AwaitAllReported());
    EXPECT_EQ(heard, std::vector<std::string>{"ended: qemu-system-x86_64 ended with signal 6"});
}

TEST_F(ProgramJobTest, AReportMayStartAnotherJobAndPollAgainWhileItWaits)
{
    bool timerAsked = false;
    programs.Jobs().Started = [&] { timerAsked = true; };
    // Replaces the callback Start attached, so the first job adds nothing to the list and the one
    // entry expected below belongs to the second job.
    Start(QemuImg("create")).Ended = [&](const JobOutcome&) {
        // Cleared here so that only the start on the next line can set it again.
        timerAsked = false;
        Start(QemuImg("resize"));
        // A poll inside a report must not report the same job a second time, or this callback
        // would start jobs without end.
        programs.Jobs().Poll(); // as a message box's event loop does
    };
    ASSERT_TRUE(timerAsked);
    ASSERT_TRUE(programs.AwaitAllReported());
    EXPECT_EQ(programs.CommandLines(),
              (std::vector<std::string>{R"("/usr/bin/qemu-img" create)", R"("/usr/bin/qemu-img" resize)"}));
    EXPECT_EQ(heard, std::vector<std::string>{"ended: qemu-img ended with exit status 0"}) << "the second one";
    EXPECT_TRUE(timerAsked) << "the first job had left the watch before it reported";
}

// The note is asked only of a program that still runs, and ends its outcome line.
TEST_F(ProgramJobTest, ANoteForAProgramLeftRunningEndsItsOutcome)
{
    int asked = 0;
    const auto note = [&] {
        ++asked;
        return std::string("; asked while running");
    };
    programs.Next({"", std::nullopt});
    ProgramJob& running = Start(Emulator());
    running.WatchFor(std::chrono::milliseconds(0));
    running.EchoOutcomeTo(log);
    running.NoteWhenLeftRunning(note);
    ASSERT_TRUE(programs.AwaitAllReported());
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "(quiet) qemu-system-x86_64 started (still running after 0 s); asked while running"});

    // This program has ended by the time it is looked at, so its note is never asked for and the
    // count stays at 1.
    programs.Next({"", ProcessEnd{false, 1}});
    Start(Emulator()).NoteWhenLeftRunning(note);
    ASSERT_TRUE(programs.AwaitAllReported());
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace fendrel::test
