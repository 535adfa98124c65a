// Windows: the command interpreter, programs started directly, message boxes, sound and the
// program's own path.
#include <windows.h>

#include <mmsystem.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dovrak/src/Os.h"
#include "dovrak/win32/SystemError.h"

namespace dovrak::os {

const char* const QemuImg = "\\qemu-img.exe";
const char PathSeparator = '\\';

namespace {

// One argument as the C runtime's command-line parser reads it back: quoted when it holds a blank
// or a quote (or is empty), with backslashes doubled only where they come before a quote.
std::string QuoteArgument(const std::string& arg)
{
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos)
        return arg;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}

} // namespace

std::string RunCommandLine(const std::string& line)
{
    errno = 0;
    int status = std::system(line.c_str());
    if (status == -1)
        return "the command interpreter could not be started: " + std::string(std::strerror(errno));
    if (status == 9009)
        return "the command was not found"; // cmd.exe's own answer
    return {};
}

std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string line = QuoteArgument(program);
    for (const std::string& a : arguments) {
        line += ' ';
        line += QuoteArgument(a);
    }
    std::vector<char> commandLine(line.begin(), line.end());
    commandLine.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return program + " could not be started: " + SystemErrorText(GetLastError());
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {};
}

int ShowMessageBox(const char* text, const char* caption, unsigned style)
{
    return MessageBoxA(nullptr, text, caption, style);
}

std::string PlaySoundAsync(const char* name)
{
    if (sndPlaySoundA(name, SND_ASYNC))
        return {};
    return name ? "the sound could not be played" : std::string();
}

std::string ExecutablePath()
{
    char buffer[MAX_PATH] = {};
    DWORD got = GetModuleFileNameA(GetModuleHandleA(nullptr), buffer, MAX_PATH);
    return std::string(buffer, got < MAX_PATH ? got : MAX_PATH);
}

} // namespace dovrak::os
