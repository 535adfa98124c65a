#include "platform/Process.h"
#include "platform/ProgramInfo.h"
#include "platform/posix/RunnerStatus.h"
#include "platform/posix/TerminalChoice.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fendrel::platform {

namespace {

// Looked for beside our own program file.
constexpr const char* RunnerName = "fendrel-terminal-runner";

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string RunnerPath()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / RunnerName).string();
}

void MakeEmpty(const std::string& path, mode_t mode)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (file >= 0)
        close(file);
}

CommandLine Command(const std::vector<std::string>& arguments)
{
    CommandLine command(arguments.front());
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument)
        command.Add(*argument);
    return command;
}

// The emulator's end comes from the runner's status file, and its words from the log the runner
// writes. The terminal's own end and words (a font it lacks, a warning of its toolkit) count only
// when it failed, for then the runner may never have run.
class TerminalWatch : public WatchedProcess {
public:
    TerminalWatch(std::unique_ptr<WatchedProcess> terminal, std::string statusPath, std::string logPath,
                  std::string terminalLogPath)
        : terminal_(std::move(terminal)),
          statusPath_(std::move(statusPath)),
          logPath_(std::move(logPath)),
          terminalLogPath_(std::move(terminalLogPath))
    {
    }
    // Gone, the file tells the runner that nobody watches any more.
    ~TerminalWatch() override { unlink(statusPath_.c_str()); }
    TerminalWatch(const TerminalWatch&) = delete;
    TerminalWatch& operator=(const TerminalWatch&) = delete;

    std::optional<ProcessEnd> Ended() override
    {
        if (end_)
            return end_;
        // The terminal's end is asked first: a terminal that waits for the runner ends only after
        // the status is written, so a status missing after its end will never come.
        const std::optional<ProcessEnd> terminalEnd = terminal_->Ended();
        std::ifstream file(statusPath_, std::ios::binary);
        if (const auto status = ReadRunnerStatus(std::string(std::istreambuf_iterator<char>(file), {}))) {
            end_ = status;
        } else if (terminalEnd && !terminalEnd->Succeeded()) {
            std::ifstream terminalLog(terminalLogPath_, std::ios::binary);
            std::ofstream(logPath_, std::ios::binary | std::ios::app) << terminalLog.rdbuf();
            end_ = terminalEnd;
        }
        return end_;
    }
    // The terminal's: the emulator is its grandchild.
    int Id() const override { return terminal_->Id(); }

private:
    std::unique_ptr<WatchedProcess> terminal_;
    std::string statusPath_;
    std::string logPath_;
    std::string terminalLogPath_;
    std::optional<ProcessEnd> end_;
};

} // namespace

std::unique_ptr<WatchedProcess> StartWatchedInTerminal(const CommandLine& commandLine, const std::string& logPath)
{
    const std::optional<TerminalProgram> terminal =
        FindTerminal(Variable("TERMINAL"), Variable("PATH").value_or("/usr/bin:/bin"));
    if (!terminal)
        throw NoTerminalError("This launch talks to a terminal (-nographic, -display curses or stdio), but no "
                              "terminal program was found. Install one, for example xterm (package \"xterm\"), "
                              "or name yours in the TERMINAL environment variable.");
    const std::string runner = RunnerPath();
    if (!ProgramExists(runner))
        throw StartProcessError("Failed to execute " + runner + " : " + std::to_string(ENOENT));

    // The runner writes into both and makes neither.
    MakeEmpty(logPath, 0644);
    const std::string statusPath = std::filesystem::path(logPath).replace_extension(".status").string();
    MakeEmpty(statusPath, 0600);
    // The terminal's own words are kept beside the emulator's, out of what the user is shown.
    const std::string terminalLogPath = std::filesystem::path(logPath).replace_extension(".terminal.log").string();

    std::vector<std::string> command{runner, logPath, statusPath, commandLine.Program()};
    const std::vector<std::string> emulator = commandLine.Arguments();
    command.insert(command.end(), emulator.begin(), emulator.end());
    const std::vector<std::string> arguments = TerminalArguments(*terminal, command);
    try {
        return std::make_unique<TerminalWatch>(StartWatchedProcess(Command(arguments), terminalLogPath), statusPath,
                                               logPath, terminalLogPath);
    } catch (const StartProcessError&) {
        unlink(statusPath.c_str());
        throw;
    }
}

} // namespace fendrel::platform
