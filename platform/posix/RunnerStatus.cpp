/*
 * Converts a process's end between waitpid's status, ProcessEnd and a line of text;
 * ReadRunnerStatus takes back what RunnerStatusText writes.
 */
#include "platform/posix/RunnerStatus.h"

#include <charconv>
#include <sys/wait.h>

namespace fendrel::platform {

ProcessEnd EndOfWaitStatus(int waitStatus)
{
    if (WIFSIGNALED(waitStatus))
        return {true, WTERMSIG(waitStatus)};
    return {false, WEXITSTATUS(waitStatus)};
}

std::string RunnerStatusText(const ProcessEnd& end)
{
    return (end.bySignal ? "signal " : "exit ") + std::to_string(end.code) + "\n";
}

std::optional<ProcessEnd> ReadRunnerStatus(std::string_view text)
{
    // Without its line end the text may be half written: "exit 1" could yet become "exit 12".
    if (!text.ends_with('\n'))
        return std::nullopt;
    text.remove_suffix(1);
    ProcessEnd end;
    if (text.starts_with("signal ")) {
        end.bySignal = true;
        text.remove_prefix(7);
    } else if (text.starts_with("exit ")) {
        text.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), end.code);
    // The number must fill the rest, so "exit 1x" is refused.
    if (error != std::errc() || rest != text.data() + text.size())
        return std::nullopt;
    return end;
}

} // namespace fendrel::platform
