// Drives a running fendrel.exe from outside, as a user's clicks and typing would: finds its windows
// by class and title, their controls by ID, sends the messages the system sends for a click or a
// pick from a list, presses keys on the keyboard, and reads back which control has the focus.
// Texts are UTF-8 both ways, whatever this program's code page.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace fendrel::windows_test {

class WindowDriver {
public:
    // Starts the program with the arguments in the working folder and waits until its main window
    // takes input, or until it shows a message box instead (MainWindow() is then null).
    WindowDriver(const std::string& program, const std::string& workingFolder,
                 const std::vector<std::string>& arguments = {});
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    HWND MainWindow() const { return main_; }
    HWND Control(int id) const { return GetDlgItem(main_, id); }
    std::string Title() const;
    std::string TextOf(int id) const;
    std::string TextIn(HWND window, int id) const;
    bool IsTicked(int id) const;

    // A click on a button or box; returns at once, so a box it opens can be answered.
    void Click(int id);
    void ClickIn(HWND window, int id);
    // The program's visible window of the class, once it is there (nullptr when it did not come).
    HWND WaitForWindow(const char* className) const;
    // Types the path into the open or save dialog that is up and confirms it.
    void AnswerFileDialog(const std::string& path);
    // The file types the open or save dialog that is up offers, in order; then it is cancelled.
    std::vector<std::string> FileTypesOfferedThenCancel();
    // Confirms the folder dialog that is up with the folder it has selected.
    void AcceptFolderDialog();
    void PickFromList(int id, int index);
    // The characters typed into a control, as the keyboard would send them.
    void TypeInto(int id, const std::string& text);
    // Keys pressed on the keyboard together, as a user does (Shift, Tab): held down in order and
    // let go in reverse; they reach the control that has the focus in the program's active window.
    void PressKeys(const std::vector<WORD>& keys);
    // The program's active window, and its control that has the keyboard focus: 0 when the focus
    // is on the window itself or elsewhere.
    HWND ActiveWindow() const;
    int FocusedControl() const;
    // Waits until the focus is on the control of the active window; its ID then (or the last seen).
    int AwaitFocusOn(int id) const;
    // Makes the window the active one, as a click on its title bar does.
    void Activate(HWND window);

    std::vector<std::string> EntriesOf(int id) const;
    // Of a text field or a list's text box, the first character in view.
    int FirstShownCharacter(int id) const;
    // The width a text takes in a list's text box, in its font; the box is left showing it.
    int TextWidth(int id, const std::string& text);
    // Opens a list's drop-down as its button does; the drop-down shown (nullptr when none came).
    HWND OpenDropDown(int id);
    void CloseDropDown(int id);
    // The text of the next message box the program shows, answered with the button (IDOK,
    // IDYES ...); empty when none came in time.
    std::string AnswerMessageBox(int button = IDOK);

    // The close box in the window's title bar.
    void ClickCloseBox(HWND window);

    // Waits for the program to end; its exit code, or STILL_ACTIVE when it did not end.
    DWORD WaitForEnd();
    bool IsRunning() const;

private:
    HWND FindOwnWindow(const char* className) const;

    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

} // namespace fendrel::windows_test
