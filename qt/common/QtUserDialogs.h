#pragma once

#include "flows/UserDialogs.h"

#include <QString>

namespace fendrel {

// The real boxes and file dialogs, modal to whichever window is active.
class QtUserDialogs : public UserDialogs {
public:
    void Message(const std::string& text) override;
    void Error(const std::string& text) override;
    bool Ask(const std::string& question) override;
    Reply AskWithCancel(const std::string& question) override;
    std::string OpenFile(const std::string& filter) override;
    std::string SaveFile(const std::string& filter) override;
    std::string ChooseFolder(const std::string& startFolder) override;
};

// "description|pattern|description|pattern..." as Qt writes a file dialog's filter.
QString QtFileFilter(const std::string& filter);

} // namespace fendrel
