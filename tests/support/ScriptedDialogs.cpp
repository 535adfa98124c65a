/*
 * Plays the user for code that opens boxes and dialogs: each call is recorded first and then
 * answered from the front of a queue. Questions, questions with a Cancel, and file or folder
 * dialogs have separate queues, so an answer meant for one group is not used up by another. An
 * empty queue fails the test but still returns a harmless answer, so the code under test runs on.
 */
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace fendrel::test {

void ScriptedDialogs::Message(const std::string& text) { Show(Kind::Message, text); }
void ScriptedDialogs::Error(const std::string& text) { Show(Kind::Error, text); }
bool ScriptedDialogs::Ask(const std::string& question)
{
    calls_.push_back({Kind::Question, question});
    if (questionAnswers_.empty()) {
        ADD_FAILURE() << "a question was asked without a scripted answer: " << question;
        return false;
    }
    const bool yes = questionAnswers_.front();
    questionAnswers_.pop_front();
    return yes;
}

UserDialogs::Reply ScriptedDialogs::AskWithCancel(const std::string& question)
{
    calls_.push_back({Kind::QuestionWithCancel, question});
    if (cancelAnswers_.empty()) {
        ADD_FAILURE() << "a question with a Cancel was asked without a scripted answer: " << question;
        return Reply::Cancel;
    }
    const Reply reply = cancelAnswers_.front();
    cancelAnswers_.pop_front();
    return reply;
}

std::string ScriptedDialogs::OpenFile(const std::string& filter) { return AnswerDialog(Kind::OpenFile, filter); }
std::string ScriptedDialogs::SaveFile(const std::string& filter) { return AnswerDialog(Kind::SaveFile, filter); }
std::string ScriptedDialogs::ChooseFolder(const std::string& startFolder)
{
    return AnswerDialog(Kind::ChooseFolder, startFolder);
}

void ScriptedDialogs::Show(Kind kind, const std::string& text)
{
    calls_.push_back({kind, text});
    // The callback gets a reference into calls_, good only until another call is recorded or
    // Forget() empties the list; copy the call to keep it longer.
    if (WhileShown)
        WhileShown(calls_.back());
}

// Open, save and folder dialogs share one queue, so answers must be scripted in the order the
// dialogs open, whatever their kind.
std::string ScriptedDialogs::AnswerDialog(Kind kind, const std::string& filter)
{
    calls_.push_back({kind, filter});
    if (answers_.empty()) {
        ADD_FAILURE() << "a file or folder dialog was opened without a scripted answer (filter \"" << filter << "\")";
        return {};
    }
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::vector<std::string> ScriptedDialogs::TextsOf(Kind kind) const
{
    std::vector<std::string> texts;
    for (const Call& call : calls_)
        if (call.kind == kind)
            texts.push_back(call.text);
    return texts;
}

} // namespace fendrel::test
