#include "GuiTest.h"
#include "ProgramJob.h"
#include "ProgramLogs.h"
#include "ScriptedPrograms.h"

#include <QPointer>

#include <filesystem>
#include <fstream>

namespace fendrel::test {
namespace {

using platform::ProcessEnd;
namespace fs = std::filesystem;

class RecordingLog : public DebugLog {
public:
    void print(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

// Jobs started for an owner, their signals written down in the order they came.
class ProgramJobTest : public GuiTest {
protected:
    ProgramJob& Start(const std::string& commandLine, const std::string& folder = "/usr/bin")
    {
        ProgramJob& job = ProgramJob::Start(programs.Runner(), folder, commandLine, owner);
        QObject::connect(&job, &ProgramJob::Progressed, [this](int percent) {
            heard.push_back("progress " + std::to_string(percent));
        });
        QObject::connect(&job, &ProgramJob::Ended, [this](const JobOutcome& outcome) {
            heard.push_back("ended: " + outcome.Summary());
        });
        QObject::connect(&job, &ProgramJob::LeftRunning, [this] { heard.push_back("left running"); });
        return job;
    }

    // Until the job has reported and is gone, so it can report nothing more.
    static bool AwaitGone(ProgramJob& job)
    {
        QPointer<ProgramJob> watched(&job);
        return RunEventsUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return watched.isNull();
        });
    }

    ScriptedPrograms programs;
    QObject owner;
    RecordingLog log;
    std::vector<std::string> heard;
};

TEST_F(ProgramJobTest, StartsWithAFreshLogInTheCacheFolderAfterClearingOldOnes)
{
    fs::create_directories(programs.cache.LogFolder());
    const fs::path old = fs::path(programs.cache.LogFolder()) / "20200101-000000-000-qemu-img.log";
    std::ofstream(old) << "long ago\n";
    fs::last_write_time(old, fs::file_time_type::clock::now() - platform::LogLifetime - std::chrono::hours(1));

    const ProgramJob& job = Start(R"("/usr/bin/qemu-img" info "/vm/my disk.qcow2")");

    EXPECT_FALSE(fs::exists(old));
    ASSERT_EQ(programs.jobs.size(), 1u);
    EXPECT_EQ(programs.jobs[0].CommandLine(), R"("/usr/bin/qemu-img" info "/vm/my disk.qcow2")");
    EXPECT_EQ(programs.jobs[0].LogPath(), job.LogPath());
    EXPECT_EQ(fs::path(job.LogPath()).parent_path(), fs::path(programs.cache.LogFolder()));
    EXPECT_TRUE(job.LogPath().ends_with("-qemu-img.log")) << job.LogPath();
}

TEST_F(ProgramJobTest, AMissingProgramIsNamedWithItsFolderAndNothingStarts)
{
    programs.missing = {"/opt/qemu 8/qemu-img"};
    try {
        Start(R"("/opt/qemu 8/qemu-img" resize "/vm/d.qcow2" +1M)", "/opt/qemu 8\r\n");
        ADD_FAILURE() << "started";
    } catch (const ProgramMissingError& missing) {
        EXPECT_STREQ(missing.what(), "qemu-img was not found in the QEMU base folder /opt/qemu 8");
    }
    EXPECT_TRUE(programs.jobs.empty());
    EXPECT_TRUE(owner.children().empty());
}

TEST_F(ProgramJobTest, ReportsTheEndOnceWithWhatTheProgramWroteAndEchoesIt)
{
    programs.Next({"audio: Could not init `oss' audio driver\nqemu-system-x86_64: -foo: invalid option\n",
                   ProcessEnd{false, 1}});
    ProgramJob& job = Start(R"("/usr/bin/qemu-system-x86_64" -foo)");
    job.EchoOutcomeTo(log);
    ASSERT_TRUE(AwaitGone(job));

    const std::string summary = "qemu-system-x86_64 ended with exit status 1: qemu-system-x86_64: -foo: invalid option";
    EXPECT_EQ(heard, std::vector<std::string>{"ended: " + summary});
    EXPECT_EQ(log.lines, std::vector<std::string>{summary});
}

TEST_F(ProgramJobTest, FollowsTheProgressInTheGrowingLogUpToItsLastCountBeforeTheEnd)
{
    programs.Next({"    (0.00/100%)\r", std::nullopt});
    ProgramJob& job = Start(R"("/usr/bin/qemu-img" convert -p "/vm/a.qcow2" "/vm/b.vdi")");
    const ScriptedPrograms::Job& running = programs.jobs.at(0);
    ASSERT_TRUE(RunEventsUntil([&] { return heard.size() == 1; }));

    running.Write("    (12.50/100%)\r");
    ASSERT_TRUE(RunEventsUntil([&] { return heard.size() == 2; }));
    running.Write("    (12.90/100%)\r    (100.00/100%)\r\n");
    running.End({});
    ASSERT_TRUE(AwaitGone(job));

    EXPECT_EQ(heard, (std::vector<std::string>{"progress 0", "progress 12", "progress 100",
                                               "ended: qemu-img ended with exit status 0"}));
}

TEST_F(ProgramJobTest, AWatchForAWhileLetsAProgramStillRunningThenGoUntouched)
{
    programs.Next({"", std::nullopt});
    ProgramJob& running = Start(R"("/usr/bin/qemu-system-x86_64" -m 16)");
    running.WatchFor(std::chrono::milliseconds(0));
    running.EchoOutcomeTo(log);
    ASSERT_TRUE(AwaitGone(running));
    EXPECT_EQ(heard, std::vector<std::string>{"left running"});
    EXPECT_EQ(log.lines, std::vector<std::string>{"qemu-system-x86_64 still running after 0 seconds"});

    // One that has ended by the time the watch looks is reported as ended.
    heard.clear();
    programs.Next({"", ProcessEnd{true, 6}});
    ProgramJob& ended = Start(R"("/usr/bin/qemu-system-x86_64" -m 16)");
    ended.WatchFor(std::chrono::milliseconds(0));
    ASSERT_TRUE(AwaitGone(ended));
    EXPECT_EQ(heard, std::vector<std::string>{"ended: qemu-system-x86_64 ended with signal 6"});
}

} // namespace
} // namespace fendrel::test
