#pragma once

#include "flows/UserDialogs.h"

namespace fendrel::win32 {

// The system's message boxes and its open, save and folder dialogs, modal to the active window.
// Texts and paths are the program's, UTF-8, the process's code page.
class Win32UserDialogs : public UserDialogs {
public:
    void Message(const std::string& text) override;
    void Error(const std::string& text) override;
    bool Ask(const std::string& question) override;
    Reply AskWithCancel(const std::string& question) override;
    std::string OpenFile(const std::string& filter) override;
    std::string SaveFile(const std::string& filter) override;
    std::string ChooseFolder(const std::string& startFolder) override;
};

// "description|pattern|..." as the system's dialogs take a filter: each part ends in a zero byte,
// and the list in a second one.
std::string SystemFileFilter(const std::string& filter);

} // namespace fendrel::win32
