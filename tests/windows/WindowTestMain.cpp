// The window tests run on a desktop of their own, with every program they start. The tier's other
// Wine programs run without a display on the default desktop, and Wine gives a desktop the display
// of the program that opens it first: on one opened without a display no window can be made. A
// desktop is also closed a moment after the last program that started on it ends; started on ours,
// this program keeps it open between the programs it drives.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char DesktopName[] = "FendrelWindowTests";

bool OnOwnDesktop()
{
    char name[64] = {};
    return GetUserObjectInformationA(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, name, sizeof name, nullptr) &&
           std::strcmp(name, DesktopName) == 0;
}

// Starts this program again, with its arguments and output, on the desktop; its exit code.
int RunOnOwnDesktop()
{
    HDESK desktop = CreateDesktopA(DesktopName, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop) {
        std::fprintf(stderr, "could not make the desktop %s: %lu\n", DesktopName, GetLastError());
        return 1;
    }
    char desktopName[sizeof DesktopName];
    std::memcpy(desktopName, DesktopName, sizeof DesktopName);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = desktopName;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::string line = GetCommandLineA();
    PROCESS_INFORMATION tests{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &tests)) {
        std::fprintf(stderr, "could not start the tests on %s: %lu\n", DesktopName, GetLastError());
        CloseDesktop(desktop);
        return 1;
    }
    WaitForSingleObject(tests.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(tests.hProcess, &code);
    CloseHandle(tests.hThread);
    CloseHandle(tests.hProcess);
    CloseDesktop(desktop);
    return static_cast<int>(code);
}

} // namespace

int main(int argc, char** argv)
{
    if (!OnOwnDesktop())
        return RunOnOwnDesktop();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
