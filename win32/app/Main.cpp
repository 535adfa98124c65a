// fendrel.exe
#include "flows/StartOptions.h"
#include "platform/SystemText.h"
#include "win32/app/Program.h"
#include "win32/common/Win32UserDialogs.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <cstdlib>
#include <iostream>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                                                           ICC_PROGRESS_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // the pictures' decoder and the folder dialog
    // Stays 1 when the start options are refused; otherwise the message loop's result replaces it.
    int exitCode = 1;
    const auto arguments = fendrel::platform::ProgramArguments(__argc, __argv);
    // Refusals may have to be told before any Program exists, so the start options get dialogs of
    // their own.
    fendrel::win32::Win32UserDialogs startDialogs;
    if (fendrel::ApplyStartOptions(arguments, startDialogs, std::cerr)) {
        // Lives in this inner block so that its windows and pictures are gone before
        // CoUninitialize.
        fendrel::win32::Program program(fendrel::OwnFolderAdvice(arguments));
        program.Show();
        exitCode = program.Run();
    }
    CoUninitialize();
    return exitCode;
}
