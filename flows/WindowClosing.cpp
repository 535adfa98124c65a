/*
 * Decides whether the main window may close by putting questions one after the other, where a
 * refusal skips the rest. AgreeToClose builds the first from the running jobs and leaves the
 * second to SaveOrDropTheMachine. configWritten carries a successful save from there to the last
 * step, so that an Exit does not write a second time.
 */
#include "flows/WindowClosing.h"

#include "platform/PathText.h"

#include <exception>

namespace fendrel {

namespace {

std::string FileName(const std::string& path)
{
    const std::string name = platform::PathText(platform::FilePath(path).filename());
    // A path that ends in a separator has no file name, so the whole path is shown instead.
    return name.empty() ? path : name;
}

// Yes saves as Save Config does; false when the window is to stay, after a save that failed too.
bool SaveOrDropTheMachine(UserDialogs& dialogs, SettingsFiles& files, bool& configWritten)
{
    const UserDialogs::Reply reply = dialogs.AskWithCancel("Save the machine before closing?");
    // No lets the window close unsaved, while Cancel keeps it open.
    if (reply != UserDialogs::Reply::Yes)
        return reply == UserDialogs::Reply::No;
    try {
        files.SaveConfig();
    } catch (const std::exception& error) {
        dialogs.Error(error.what());
        return false;
    }
    configWritten = true;
    return true;
}

} // namespace

std::string RunningJobsQuestion(const std::vector<JobTask>& tasks)
{
    if (tasks.empty())
        return {};
    std::string question = "qemu-img is still " + tasks.front().doing + " " + FileName(tasks.front().file);
    // Three tasks give "(and 2 more)", as the first is named already.
    if (tasks.size() > 1)
        question += " (and " + std::to_string(tasks.size() - 1) + " more)";
    return question + ". Close Fendrel anyway? It will finish, but you will not see how it ended.";
}

bool AgreeToClose(CloseRequest request, UserDialogs& dialogs, const JobWatch& jobs, SettingsFiles& files)
{
    const std::string jobsQuestion = RunningJobsQuestion(jobs.RunningTasks());
    if (!jobsQuestion.empty() && !dialogs.Ask(jobsQuestion))
        return false;
    bool configWritten = false;
    if (files.MachineUnsaved() && !SaveOrDropTheMachine(dialogs, files, configWritten))
        return false;
    if (request == CloseRequest::CloseBox || configWritten)
        return true;
    try {
        files.Exit();
        return true;
    } catch (const std::exception& error) {
        return dialogs.Ask(std::string(error.what()) + "\n\nClose Fendrel without saving?");
    }
}

} // namespace fendrel
