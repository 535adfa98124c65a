/*
 * Starts programs and collects their standard output for the Windows tests, and finds and copies
 * the executables they run. RunAndRead gives the child the write end of a pipe, drains the read
 * end until the child's side closes, and then collects the exit code. A start that fails is
 * reported to the running test and yields an empty result.
 */
#include "tests/windows/WindowsTestSupport.h"

#include "machine/CommandLine.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fendrel::windows_test {

ProgramRun RunAndRead(const std::string& program)
{
    const std::string commandLine = CommandLine(program).Render();
    ProgramRun run;
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        ADD_FAILURE() << "no pipe: " << GetLastError();
        return run;
    }
    // CreatePipe made both ends inheritable; the child needs just the write end, so the read end
    // is taken out of inheritance.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION child{};
    // CreateProcessA takes a non-const command line, so the text goes into a writable buffer with
    // its own terminator.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    const bool started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child);
    // Read before CloseHandle, which could replace the error code.
    const DWORD error = GetLastError();
    // The parent's copy has to go before the loop: while any write handle is open, ReadFile keeps
    // waiting for more instead of reporting the end.
    CloseHandle(writeEnd);
    if (started) {
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0)
            run.output.append(buffer, got);
        // Waiting comes after the draining, since a child that fills the pipe blocks until someone
        // reads.
        WaitForSingleObject(child.hProcess, INFINITE);
        GetExitCodeProcess(child.hProcess, &run.exitCode);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    } else {
        ADD_FAILURE() << "could not start " << commandLine << ": " << error;
    }
    CloseHandle(readEnd);
    return run;
}

std::string BuiltProgram(const std::string& name)
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    return (std::filesystem::path(self).parent_path() / name).string();
}

void CopyProgram(const std::string& from, const std::string& to)
{
    const std::filesystem::path target = test::PathOfText(to);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(test::PathOfText(from), target, std::filesystem::copy_options::overwrite_existing);
}

} // namespace fendrel::windows_test
