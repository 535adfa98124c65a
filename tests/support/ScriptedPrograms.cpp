/*
 * Imitates the starting of programs: the functions handed out by Runner lead to Start, which takes
 * the next script, records a job, writes its log and returns a process that only reports an end. A
 * job and its process share that end, so a test ending the job is seen at the watch's next poll.
 */
#include "tests/support/ScriptedPrograms.h"

#include "tests/support/WaitUntil.h"

#include <fstream>

namespace fendrel::test {

namespace {

class ScriptedProcess : public platform::WatchedProcess {
public:
    ScriptedProcess(std::shared_ptr<std::optional<platform::ProcessEnd>> end, int id) : end_(std::move(end)), id_(id) {}
    // Without a value the job still counts as running.
    std::optional<platform::ProcessEnd> Ended() override { return *end_; }
    int Id() const override { return id_; }

private:
    std::shared_ptr<std::optional<platform::ProcessEnd>> end_;
    int id_;
};

} // namespace

// The end is held through a shared pointer, so copies of a Job, as when the jobs vector grows,
// still steer the same process.
ScriptedPrograms::Job::Job(std::string commandLine, std::string logPath, std::optional<platform::ProcessEnd> end,
                           bool inTerminal, int processId)
    : commandLine_(std::move(commandLine)),
      logPath_(std::move(logPath)),
      end_(std::make_shared<std::optional<platform::ProcessEnd>>(end)),
      inTerminal_(inTerminal),
      processId_(processId)
{
}

void ScriptedPrograms::Job::Write(const std::string& text) const
{
    std::ofstream(logPath_, std::ios::binary | std::ios::app) << text;
}

void ScriptedPrograms::Job::End(platform::ProcessEnd end) const { *end_ = end; }

std::unique_ptr<platform::WatchedProcess> ScriptedPrograms::Job::Process() const
{
    return std::make_unique<ScriptedProcess>(end_, processId_);
}

ProgramRunner ScriptedPrograms::Runner()
{
    // The functions capture this object and look at its fields on each call, so a test may change
    // them after the watch was built; the object must stay in place while the runner is used.
    return {[this](const std::string& programPath) { return missing.count(programPath) == 0; },
            [this](const CommandLine& commandLine, const std::string& logPath) {
                return Start(commandLine, logPath, false);
            },
            [this](const CommandLine& commandLine, const std::string& logPath) {
                return Start(commandLine, logPath, true);
            },
            kvmDevice, [this] { return hypervisor; }};
}

std::unique_ptr<platform::WatchedProcess> ScriptedPrograms::Start(const CommandLine& commandLine,
                                                                  const std::string& logPath, bool inTerminal)
{
    // Thrown before a script is taken or a job recorded, so the script waits for the next start
    // that succeeds.
    if (!failStartWith.empty())
        throw platform::StartProcessError(failStartWith);
    Script script;
    if (!scripts_.empty()) {
        script = std::move(scripts_.front());
        scripts_.pop_front();
    }
    // The size is read before the job is added: the first job gets 1001, the second 1002.
    const Job& job =
        jobs.emplace_back(commandLine.Render(), logPath, script.end, inTerminal, 1001 + static_cast<int>(jobs.size()));
    std::ofstream(logPath, std::ios::binary); // the log is made at the start, as a real one is
    job.Write(script.output);
    return job.Process();
}

bool ScriptedPrograms::AwaitAllReported()
{
    return testing::WaitUntil([&] {
        watch_.Poll();
        return !watch_.Busy();
    });
}

std::vector<std::string> ScriptedPrograms::CommandLines() const
{
    std::vector<std::string> lines;
    for (const Job& job : jobs)
        lines.push_back(job.CommandLine());
    return lines;
}

} // namespace fendrel::test
