#include "tests/windows/WindowDriver.h"

#include "tests/support/WaitUntil.h"
#include "win32/ids/ControlIds.h"

#include <gtest/gtest.h>

#include <iterator>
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

// A program that stopped answering fails the test instead of holding it. A busy one is waited for:
// the system calls a program hung after a few seconds away from its messages, which a loaded
// machine reaches while the program is only slow.
constexpr UINT AnswerLimitMs = 30000;

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, AnswerLimitMs, &result))
        ADD_FAILURE() << "the window did not answer message " << message;
    return static_cast<LRESULT>(result);
}

std::wstring Wide(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                             wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

// Read as UTF-16, as the system holds it, and given in UTF-8: this program's code page would lose
// letters of other scripts.
std::string Utf8(const wchar_t* text)
{
    // Four bytes at most for each UTF-16 unit read: a window's text, a list entry.
    char bytes[4 * 4096] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    return bytes;
}

std::string WindowText(HWND window)
{
    wchar_t text[4096] = {};
    // WM_GETTEXT reaches controls of another process, where GetWindowText would not ask them.
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                             AnswerLimitMs, &ignored)) {
        // What the system keeps of it, read without the program, tells which window stopped.
        wchar_t kept[4096] = {};
        InternalGetWindowText(window, kept, static_cast<int>(std::size(kept)));
        ADD_FAILURE() << "the window did not give its text"
                      << (IsWindow(window) ? " (it holds \"" + Utf8(kept) + "\")" : ": it is gone");
    }
    return Utf8(text);
}

// The text box of an editable list.
HWND TextBoxOf(HWND list) { return FindWindowExA(list, nullptr, "Edit", nullptr); }

// A list's entries, asked for as wide texts: another process's list hands its texts over as it
// holds them, unconverted.
std::vector<std::string> Entries(HWND list)
{
    std::vector<std::string> entries;
    const auto count = Send(list, CB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        wchar_t entry[512] = {};
        DWORD_PTR length = 0;
        if (SendMessageTimeoutW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0, SMTO_NORMAL, AnswerLimitMs,
                                &length) &&
            length < std::size(entry))
            SendMessageTimeoutW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry),
                                SMTO_NORMAL, AnswerLimitMs, &length);
        entries.push_back(Utf8(entry));
    }
    return entries;
}

} // namespace

WindowDriver::WindowDriver(const std::string& program, const std::string& workingFolder,
                           const std::vector<std::string>& arguments)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring line = L'"' + Wide(program) + L'"';
    for (const std::string& argument : arguments)
        line += L" \"" + Wide(argument) + L'"';
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, Wide(workingFolder).c_str(),
                        &startup, &process_)) {
        ADD_FAILURE() << "could not start " << program << ": " << GetLastError();
        return;
    }
    bool boxInstead = false; // the program explains, before any window, why it cannot start
    testing::WaitUntil([&] {
        return (main_ = FindOwnWindow(controls::MainWindowClass)) != nullptr ||
               (boxInstead = FindOwnWindow("#32770") != nullptr) ||
               WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
    });
    if (boxInstead)
        return;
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

std::string WindowDriver::TextIn(HWND window, int id) const { return WindowText(GetDlgItem(window, id)); }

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
        if (HWND field = GetDlgItem(dialog, nameField)) {
            DWORD_PTR ignored = 0;
            SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(path).c_str()), SMTO_NORMAL,
                                AnswerLimitMs, &ignored);
        }
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    testing::WaitUntil([&] { return !IsWindowVisible(dialog); }, std::chrono::seconds(30));
}

std::vector<std::string> WindowDriver::FileTypesOfferedThenCancel()
{
    HWND dialog = WaitForWindow("#32770");
    if (!dialog) {
        ADD_FAILURE() << "no file dialog came";
        return {};
    }
    const std::vector<std::string> offered = Entries(GetDlgItem(dialog, 0x470)); // "Files of type"
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    testing::WaitUntil([&] { return !IsWindowVisible(dialog); }, std::chrono::seconds(30));
    return offered;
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

// For a single-line text box, the index of its first character in view.
int WindowDriver::FirstShownCharacter(int id) const
{
    HWND box = TextBoxOf(Control(id));
    return static_cast<int>(Send(box ? box : Control(id), EM_GETFIRSTVISIBLELINE, 0, 0));
}

std::vector<std::string> WindowDriver::EntriesOf(int id) const { return Entries(Control(id)); }

// From the left edge of the text's first character to that of a mark put behind it: a box tells
// where a character is, not where its last one ends.
int WindowDriver::TextWidth(int id, const std::string& text)
{
    HWND box = TextBoxOf(Control(id));
    const std::string marked = text + "|";
    Send(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(marked.c_str()));
    const auto left = static_cast<short>(LOWORD(Send(box, EM_POSFROMCHAR, 0, 0)));
    const auto right = static_cast<short>(LOWORD(Send(box, EM_POSFROMCHAR, text.size(), 0)));
    return right - left;
}

HWND WindowDriver::OpenDropDown(int id)
{
    Send(Control(id), CB_SHOWDROPDOWN, TRUE, 0);
    return WaitForWindow("ComboLBox");
}

void WindowDriver::CloseDropDown(int id) { Send(Control(id), CB_SHOWDROPDOWN, FALSE, 0); }

std::string WindowDriver::AnswerMessageBox(int button)
{
    HWND box = nullptr;
    testing::WaitUntil([&] { return (box = FindOwnWindow("#32770")) != nullptr; }, std::chrono::seconds(30));
    if (!box)
        return {};
    const std::string text = WindowText(GetDlgItem(box, 0xFFFF)); // the box's text
    PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
    if (!testing::WaitUntil([&] { return !IsWindowVisible(box); }, std::chrono::seconds(30)))
        ADD_FAILURE() << "the box \"" << text << "\" stayed after its answer";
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
