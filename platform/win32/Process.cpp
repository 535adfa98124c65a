#include "Process.h"

#include <windows.h>

namespace fendrel::platform {

void StartProcess(const std::string& commandLine)
{
    // CreateProcessA may write into the line it is given, so it gets a copy.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child))
        throw StartProcessError("Failed to execute " + commandLine + " : " +
                                std::to_string(static_cast<int>(GetLastError())));
    // Nothing of the child is ever read; closing the handles leaves it running.
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
}

} // namespace fendrel::platform
