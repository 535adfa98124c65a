/*
 * Puts the program's questions, notices and file choices to the user through the system's modal
 * dialogs. Each call blocks until the user answers and takes the window active at that moment as
 * owner. The file and folder choosers return an empty string when nothing was chosen, and a dialog
 * that failed looks the same to the caller.
 */
#include "win32/common/Win32UserDialogs.h"

#include <windows.h>

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

namespace fendrel::win32 {

namespace {

constexpr const char* BoxTitle = "Fendrel";

std::string RunFileDialog(const std::string& filter, bool save)
{
    // Kept in a local because the dialog reads the filter through a bare pointer until it closes.
    const std::string systemFilter = SystemFileFilter(filter);
    // Sized in bytes, with room for UTF-8 paths whose letters take more than one.
    char name[MAX_PATH * 4] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetActiveWindow();
    dialog.lpstrFilter = systemFilter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name;
    dialog.nMaxFile = sizeof name;
    // Whether the file is there, or may be replaced, is for the action to ask.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (save ? 0 : OFN_FILEMUSTEXIST);
    const BOOL chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    return chosen ? std::string(name) : std::string();
}

// Selects the start folder as soon as the folder dialog is up.
int CALLBACK SelectStartFolder(HWND dialog, UINT message, LPARAM, LPARAM startFolder)
{
    if (message == BFFM_INITIALIZED)
        SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, startFolder);
    return 0;
}

} // namespace

// "Images|*.img" becomes Images, zero, *.img, zero, zero. A filter that already ends in "|" gets
// one zero more, which does no harm since the list ends at the first empty part.
std::string SystemFileFilter(const std::string& filter)
{
    std::string parts = filter;
    std::replace(parts.begin(), parts.end(), '|', '\0');
    parts.push_back('\0');
    parts.push_back('\0');
    return parts;
}

void Win32UserDialogs::Message(const std::string& text)
{
    MessageBoxA(GetActiveWindow(), text.c_str(), BoxTitle, MB_OK | MB_ICONINFORMATION);
}

void Win32UserDialogs::Error(const std::string& text)
{
    MessageBoxA(GetActiveWindow(), text.c_str(), BoxTitle, MB_OK | MB_ICONERROR);
}

bool Win32UserDialogs::Ask(const std::string& question)
{
    // No is the default button, so a hasty Enter does not agree.
    return MessageBoxA(GetActiveWindow(), question.c_str(), BoxTitle, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) ==
           IDYES;
}

UserDialogs::Reply Win32UserDialogs::AskWithCancel(const std::string& question)
{
    switch (MessageBoxA(GetActiveWindow(), question.c_str(), BoxTitle, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return Reply::Yes;
    case IDNO: return Reply::No;
    // Also taken for Escape, the close box and a message box that could not be shown.
    default: return Reply::Cancel;
    }
}

std::string Win32UserDialogs::OpenFile(const std::string& filter) { return RunFileDialog(filter, false); }

std::string Win32UserDialogs::SaveFile(const std::string& filter) { return RunFileDialog(filter, true); }

std::string Win32UserDialogs::ChooseFolder(const std::string& startFolder)
{
    BROWSEINFOA browse{};
    browse.hwndOwner = GetActiveWindow();
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    if (!startFolder.empty()) {
        browse.lpfn = SelectStartFolder;
        // The pointer stays good because the call below returns only once the dialog has closed.
        browse.lParam = reinterpret_cast<LPARAM>(startFolder.c_str());
    }
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderA(&browse);
    if (!chosen)
        return {};
    char folder[MAX_PATH] = {};
    const bool named = SHGetPathFromIDListA(chosen, folder);
    // The item list belongs to the caller and is released whether or not it had a path.
    CoTaskMemFree(chosen);
    return named ? std::string(folder) : std::string();
}

} // namespace fendrel::win32
