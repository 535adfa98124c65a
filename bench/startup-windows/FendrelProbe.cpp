// fendrel.exe's own start-up: its windows made and the main window shown with the settings of
// the working folder restored, as the program does it.
#include "bench/startup-windows/ProbeReport.h"
#include "win32/app/Program.h"

#include <commctrl.h>
#include <objbase.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                                                           ICC_PROGRESS_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        fendrel::win32::Program program;
        ReportFirstPaint(program.Main().Handle());
        program.Show();
        program.Run();
    }
    CoUninitialize();
    return 0;
}
