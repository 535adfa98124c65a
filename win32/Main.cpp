// fendrel.exe: the program's windows, each made once, in this order, and the message loop that
// runs until the main window closes.
#include "AboutWindow.h"
#include "ControlIds.h"
#include "CreateDiskDialog.h"
#include "DebugWindow.h"
#include "MainWindow.h"
#include "ModalLoop.h"
#include "Pictures.h"
#include "Win32Dialogs.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

namespace {

// F5 and Ctrl+L launch, as the Launch button does, while the main window is active.
HACCEL LaunchKeys()
{
    ACCEL keys[] = {{FVIRTKEY, VK_F5, fendrel::controls::LaunchShortcut},
                    {FVIRTKEY | FCONTROL, 'L', fendrel::controls::LaunchShortcut}};
    return CreateAcceleratorTableA(keys, 2);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                                                           ICC_PROGRESS_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // the pictures' decoder and the folder dialog

    int exitCode = 0;
    {
        fendrel::win32::Pictures pictures;
        fendrel::win32::Win32Dialogs dialogs;
        fendrel::win32::MainWindow mainWindow(pictures, dialogs);
        fendrel::win32::DebugWindow debugWindow(pictures, mainWindow.Handle());
        fendrel::win32::AboutWindow aboutWindow(pictures, mainWindow.Handle());
        fendrel::win32::CreateDiskDialog createDisk(pictures, mainWindow.Handle());
        mainWindow.AttachWindows(debugWindow, aboutWindow, createDisk);
        mainWindow.Show();

        HACCEL launchKeys = LaunchKeys();
        MSG message{};
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            if (GetActiveWindow() == mainWindow.Handle() &&
                TranslateAcceleratorA(mainWindow.Handle(), launchKeys, &message))
                continue;
            if (fendrel::win32::HandleWindowKeys(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        exitCode = static_cast<int>(message.wParam);
        DestroyAcceleratorTable(launchKeys);
    }
    CoUninitialize();
    return exitCode;
}
