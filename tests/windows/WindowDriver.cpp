#include "WindowDriver.h"

#include "ControlIds.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <vector>

namespace fendrel::windows_test {

namespace {

struct Search {
    DWORD process;
    const char* className;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char type[64] = {};
    GetClassNameA(window, type, sizeof type);
    if (owner == search->process && lstrcmpA(type, search->className) == 0 && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A program that stopped answering fails the test instead of holding it.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 30000, &result))
        ADD_FAILURE() << "the window did not answer message " << message;
    return static_cast<LRESULT>(result);
}

std::string WindowText(HWND window)
{
    char text[4096] = {};
    // WM_GETTEXT reaches controls of another process, where GetWindowText would not ask them.
    Send(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

} // namespace

WindowDriver::WindowDriver(const std::string& program, const std::string& workingFolder)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string line = '"' + program + '"';
    std::vector<char> writable(line.begin(), line.end());
    writable.push_back('\0');
    if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, workingFolder.c_str(), &startup,
                        &process_)) {
        ADD_FAILURE() << "could not start " << program << ": " << GetLastError();
        return;
    }
    testing::WaitUntil([&] {
        return (main_ = FindOwnWindow(controls::MainWindowClass)) != nullptr ||
               WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
    });
    if (!main_) {
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &code);
        ADD_FAILURE() << (code == STILL_ACTIVE
                              ? "no main window appeared"
                              : "the program ended with " + std::to_string(code) + " before its main window appeared");
        return;
    }
    WaitForInputIdle(process_.hProcess, 60000);
}

WindowDriver::~WindowDriver()
{
    if (!process_.hProcess)
        return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND WindowDriver::FindOwnWindow(const char* className) const
{
    Search search{process_.dwProcessId, className, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string WindowDriver::Title() const { return WindowText(main_); }

std::string WindowDriver::TextOf(int id) const { return WindowText(Control(id)); }

bool WindowDriver::IsTicked(int id) const { return Send(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void WindowDriver::Click(int id) { ClickIn(main_, id); }

void WindowDriver::ClickIn(HWND window, int id) { PostMessageA(GetDlgItem(window, id), BM_CLICK, 0, 0); }

HWND WindowDriver::WaitForWindow(const char* className) const
{
    HWND window = nullptr;
    testing::WaitUntil([&] { return (window = FindOwnWindow(className)) != nullptr; }, std::chrono::seconds(30));
    return window;
}

void WindowDriver::AnswerFileDialog(const std::string& path)
{
    HWND dialog = WaitForWindow("#32770");
    ASSERT_NE(dialog, nullptr) << "no file dialog came";
    // The name field: a combo box in newer dialogs, an edit field in older ones.
    for (const int nameField : {0x47c, 0x480})
        if (HWND field = GetDlgItem(dialog, nameField))
            Send(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    testing::WaitUntil([&] { return !IsWindowVisible(dialog); }, std::chrono::seconds(30));
}

void WindowDriver::AcceptFolderDialog()
{
    HWND dialog = WaitForWindow("#32770");
    ASSERT_NE(dialog, nullptr) << "no folder dialog came";
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    testing::WaitUntil([&] { return !IsWindowVisible(dialog); }, std::chrono::seconds(30));
}

void WindowDriver::PickFromList(int id, int index)
{
    HWND list = Control(id);
    Send(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Send(main_, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void WindowDriver::PressKeys(const std::vector<WORD>& keys)
{
    std::vector<INPUT> strokes;
    const auto stroke = [&](WORD key, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = flags;
        strokes.push_back(input);
    };
    for (const WORD key : keys)
        stroke(key, 0);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        stroke(*key, KEYEVENTF_KEYUP);
    if (SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT)) != strokes.size())
        ADD_FAILURE() << "the keys were not sent: " << GetLastError();
}

HWND WindowDriver::ActiveWindow() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(process_.dwThreadId, &info) ? info.hwndActive : nullptr;
}

int WindowDriver::FocusedControl() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(process_.dwThreadId, &info) || !info.hwndFocus || !info.hwndActive)
        return 0;
    // A list's text field is a control of the list's own.
    HWND control = info.hwndFocus;
    while (control && GetParent(control) != info.hwndActive)
        control = GetParent(control);
    return control ? GetDlgCtrlID(control) : 0;
}

int WindowDriver::AwaitFocusOn(int id) const
{
    int focused = 0;
    testing::WaitUntil([&] { return (focused = FocusedControl()) == id; }, std::chrono::seconds(10));
    return focused;
}

void WindowDriver::Activate(HWND window)
{
    SetForegroundWindow(window);
    testing::WaitUntil([&] { return ActiveWindow() == window; }, std::chrono::seconds(10));
}

void WindowDriver::TypeInto(int id, const std::string& text)
{
    for (const char c : text)
        Send(Control(id), WM_CHAR, static_cast<unsigned char>(c), 1);
}

std::string WindowDriver::AnswerMessageBox(int button)
{
    HWND box = nullptr;
    testing::WaitUntil([&] { return (box = FindOwnWindow("#32770")) != nullptr; }, std::chrono::seconds(30));
    if (!box)
        return {};
    const std::string text = WindowText(GetDlgItem(box, 0xFFFF)); // the box's text
    PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
    testing::WaitUntil([&] { return !IsWindowVisible(box); }, std::chrono::seconds(30));
    return text;
}

void WindowDriver::ClickCloseBox(HWND window) { PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

bool WindowDriver::IsRunning() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

DWORD WindowDriver::WaitForEnd()
{
    WaitForSingleObject(process_.hProcess, 60000);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

} // namespace fendrel::windows_test
