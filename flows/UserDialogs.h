#pragma once

#include <string>

namespace fendrel {

// Every modal box and file dialog the windows show, behind one interface so tests answer them.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A plain modal message with an OK button.
    virtual void Message(const std::string& text) = 0;
    // The application's error dialog for a failed platform operation.
    virtual void Error(const std::string& text) = 0;
    // A modal question with Yes and No, No being the default; true when the user says Yes.
    virtual bool Ask(const std::string& question) = 0;
    enum class Reply { Yes, No, Cancel };
    // A modal question with Yes, No and Cancel, Yes being the default; a box closed without an
    // answer is a Cancel.
    virtual Reply AskWithCancel(const std::string& question) = 0;

    // Filters are "description|pattern|description|pattern...". An empty result means cancelled.
    virtual std::string OpenFile(const std::string& filter) = 0;
    virtual std::string SaveFile(const std::string& filter) = 0;
    // The folder the dialog reports when it closes (a cancel may report an empty text). It opens at
    // the start folder, or where the system's dialog would when that is empty.
    virtual std::string ChooseFolder(const std::string& startFolder) = 0;
};

} // namespace fendrel
