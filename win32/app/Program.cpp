#include "win32/app/Program.h"

#include "win32/common/ModalLoop.h"
#include "win32/ids/ControlIds.h"

namespace fendrel::win32 {

namespace {

// F5 and Ctrl+L launch, as the Launch button does, while the main window is active.
HACCEL LaunchKeys()
{
    ACCEL keys[] = {{FVIRTKEY, VK_F5, controls::LaunchShortcut}, {FVIRTKEY | FCONTROL, 'L', controls::LaunchShortcut}};
    return CreateAcceleratorTableA(keys, 2);
}

} // namespace

Program::Program(const std::string& saveAdvice)
    : jobs_(ProgramRunner::Native()),
      main_(pictures_, dialogs_, jobs_, saveAdvice),
      launchKeys_(LaunchKeys())
{
    main_.MakeOtherWindowsWith([this] { MakeOtherWindows(); });
}

// In their order, once the main window has been painted, or earlier when it needs one of them.
void Program::MakeOtherWindows()
{
    debug_ = std::make_unique<DebugWindow>(pictures_, main_.Handle());
    about_ = std::make_unique<AboutWindow>(pictures_, main_.Handle());
    createDisk_ = std::make_unique<CreateDiskDialog>(pictures_, main_.Handle(), dialogs_, *debug_, jobs_);
    main_.AttachInfoWindows(*debug_, *about_);
    main_.AttachCreateDisk(*createDisk_);
}

Program::~Program() { DestroyAcceleratorTable(launchKeys_); }

void Program::Show() { main_.Show(); }

int Program::Run()
{
    // A main window that could not be made (Wine without a display) leaves nothing to wait for.
    if (!main_.Handle())
        return 1;
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)
            main_.PrepareForUse();
        if (GetActiveWindow() == main_.Handle() && TranslateAcceleratorA(main_.Handle(), launchKeys_, &message))
            continue;
        if (HandleWindowKeys(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace fendrel::win32
