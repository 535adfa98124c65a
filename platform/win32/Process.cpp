#include "platform/Process.h"

#include <windows.h>

#include <algorithm>

namespace fendrel::platform {
namespace {

// The program's texts are UTF-8, which its manifest makes the code page of the line handed on. A
// Windows that ignores it (10 before version 1903) would hand a letter beyond ASCII to the child
// changed, or another in its place: such a line is not started.
void RefuseLettersTheSystemWouldChange(const std::string& rendered)
{
    if (GetACP() == CP_UTF8 ||
        std::all_of(rendered.begin(), rendered.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return;
    throw StartProcessError("Failed to execute " + rendered +
                            " : this Windows would hand its letters beyond ASCII to the program changed; "
                            "Windows 10 version 1903 or later keeps them");
}

PROCESS_INFORMATION Create(const CommandLine& commandLine, STARTUPINFOA& startup, BOOL inheritHandles, DWORD flags)
{
    const std::string rendered = commandLine.Render();
    RefuseLettersTheSystemWouldChange(rendered);
    // CreateProcessA may write into the line it is given, so it gets a copy.
    std::vector<char> line(rendered.begin(), rendered.end());
    line.push_back('\0');
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, inheritHandles, flags, nullptr, nullptr, &startup,
                        &child))
        throw StartProcessError("Failed to execute " + rendered + " : " +
                                std::to_string(static_cast<int>(GetLastError())));
    CloseHandle(child.hThread);
    return child;
}

// Our copy of the log, inheritable so the child gets its own; closed once the child has it.
class LogHandle {
public:
    explicit LogHandle(const std::string& logPath)
    {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        // Shared for reading while the child writes, and for deleting when old logs are cleared.
        const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        handle_ = CreateFileA(logPath.c_str(), GENERIC_WRITE, sharing, &inheritable, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE)
            handle_ = CreateFileA("NUL", GENERIC_WRITE, sharing, &inheritable, OPEN_EXISTING, 0, nullptr);
    }
    ~LogHandle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    LogHandle(const LogHandle&) = delete;
    LogHandle& operator=(const LogHandle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// Keeps the process handle for the watch and closes it once the end is known, or when dropped.
class WindowsWatchedProcess : public WatchedProcess {
public:
    explicit WindowsWatchedProcess(const PROCESS_INFORMATION& child) : process_(child.hProcess), id_(child.dwProcessId)
    {
    }
    ~WindowsWatchedProcess() override
    {
        if (process_)
            CloseHandle(process_);
    }
    WindowsWatchedProcess(const WindowsWatchedProcess&) = delete;
    WindowsWatchedProcess& operator=(const WindowsWatchedProcess&) = delete;

    std::optional<ProcessEnd> Ended() override
    {
        if (process_ && WaitForSingleObject(process_, 0) == WAIT_OBJECT_0) {
            DWORD code = 0;
            const bool known = GetExitCodeProcess(process_, &code);
            end_ = ProcessEnd{false, known ? static_cast<int>(code) : -1};
            CloseHandle(process_);
            process_ = nullptr;
        }
        return end_;
    }
    int Id() const override { return static_cast<int>(id_); }

private:
    HANDLE process_;
    DWORD id_;
    std::optional<ProcessEnd> end_;
};

} // namespace

void StartProcess(const CommandLine& commandLine)
{
    STARTUPINFOA startup{};
    const PROCESS_INFORMATION child = Create(commandLine, startup, FALSE, 0);
    // Nothing of the child is ever read; closing the handle leaves it running.
    CloseHandle(child.hProcess);
}

std::unique_ptr<WatchedProcess> StartWatchedProcess(const CommandLine& commandLine, const std::string& logPath)
{
    const LogHandle log(logPath);
    STARTUPINFOA startup{};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = log.Get();
    startup.hStdError = log.Get();
    // The output goes to the log, so a console window would only ever stay empty.
    const PROCESS_INFORMATION child = Create(commandLine, startup, TRUE, CREATE_NO_WINDOW);
    return std::make_unique<WindowsWatchedProcess>(child);
}

std::unique_ptr<WatchedProcess> StartWatchedInTerminal(const CommandLine& commandLine, const std::string&)
{
    // A console window of its own, which the user reads and types into; nothing goes to the log.
    STARTUPINFOA startup{};
    const PROCESS_INFORMATION child = Create(commandLine, startup, FALSE, CREATE_NEW_CONSOLE);
    return std::make_unique<WindowsWatchedProcess>(child);
}

} // namespace fendrel::platform
