// fendrel.exe
#include "win32/app/Program.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                                                           ICC_PROGRESS_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // the pictures' decoder and the folder dialog
    int exitCode = 0;
    {
        fendrel::win32::Program program;
        program.Show();
        exitCode = program.Run();
    }
    CoUninitialize();
    return exitCode;
}
