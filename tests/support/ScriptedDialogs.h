#pragma once

#include "flows/UserDialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace fendrel::test {

// A UserDialogs that records every box and dialog the windows ask for, in order, and answers the
// file and folder dialogs from a script. A file or folder dialog without a scripted answer fails
// the test, so every dialog a test causes is one it expected.
class ScriptedDialogs : public UserDialogs {
public:
    enum class Kind { Message, Error, Question, QuestionWithCancel, OpenFile, SaveFile, ChooseFolder };
    struct Call {
        Kind kind;
        std::string text; // the message, error or question, a file dialog's filter, a folder dialog's start
        bool operator==(const Call&) const = default;
    };

    // The next file or folder dialog returns `answer`; "" is a cancel.
    void Answer(const std::string& answer) { answers_.push_back(answer); }
    // The next question is answered Yes (true) or No; a question without one fails the test.
    void AnswerQuestion(bool yes) { questionAnswers_.push_back(yes); }
    // The same for the next question with a Cancel.
    void AnswerWithCancel(Reply reply) { cancelAnswers_.push_back(reply); }
    bool AllAnswersUsed() const { return answers_.empty() && questionAnswers_.empty() && cancelAnswers_.empty(); }

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<std::string> Messages() const { return TextsOf(Kind::Message); }
    std::vector<std::string> Errors() const { return TextsOf(Kind::Error); }
    std::vector<std::string> Questions() const { return TextsOf(Kind::Question); }
    std::vector<std::string> QuestionsWithCancel() const { return TextsOf(Kind::QuestionWithCancel); }
    void Forget() { calls_.clear(); }

    // Runs inside Message() and Error(), while the code under test waits for the box to be closed.
    std::function<void(const Call&)> WhileShown;

    void Message(const std::string& text) override;
    void Error(const std::string& text) override;
    bool Ask(const std::string& question) override;
    Reply AskWithCancel(const std::string& question) override;
    std::string OpenFile(const std::string& filter) override;
    std::string SaveFile(const std::string& filter) override;
    std::string ChooseFolder(const std::string& startFolder) override;

private:
    void Show(Kind kind, const std::string& text);
    std::string AnswerDialog(Kind kind, const std::string& filter);
    std::vector<std::string> TextsOf(Kind kind) const;

    std::vector<Call> calls_;
    std::deque<std::string> answers_;
    std::deque<bool> questionAnswers_;
    std::deque<Reply> cancelAnswers_;
};

} // namespace fendrel::test
