/*
 * Runs one opening of the dialog after another on the same object. Opened clears the state,
 * BrowseName and TypeChanged settle the path, and Create runs qemu-img and waits for its outcome.
 * Only success sets created_, which TakeImageToLoad reads once the dialog has closed.
 */
#include "flows/CreateDisk.h"

#include "flows/DialogFilters.h"
#include "flows/ImageCommands.h"
#include "flows/ImageFormats.h"
#include "flows/ReplaceQuestion.h"
#include "flows/ReportErrors.h"

namespace fendrel {

CreateDisk::CreateDisk(CreateDiskView& view, UserDialogs& dialogs, DebugLog& debugLog, JobWatch& jobs,
                       HostConventions host)
    : view_(view),
      dialogs_(dialogs),
      debugLog_(debugLog),
      jobs_(jobs),
      host_(std::move(host)),
      emulatorFolder_(host_.defaultEmulatorFolder)
{
}

void CreateDisk::Opened()
{
    view_.SetImagePath("");
    chosenName_.clear();
    created_ = false;
}

void CreateDisk::BrowseName()
{
    chosenName_ = dialogs_.SaveFile(DialogFilters::Images);
    // The path is emptied before the check, so cancelling the save dialog also drops an earlier
    // choice.
    view_.SetImagePath("");
    if (chosenName_.empty())
        return;
    view_.SetImagePath(chosenName_);
    view_.EnableCreate();
}

// Starts from the browsed name, not the path on show: "disk.qcow2" becomes "disk.vdi", then
// "disk.vmdk". Without a browsed name the path becomes empty.
void CreateDisk::TypeChanged(const std::string& type) { view_.SetImagePath(WithImageType(chosenName_, type, host_)); }

void CreateDisk::Create()
{
    const std::string imagePath = view_.ImagePath();
    if (imagePath.empty()) {
        dialogs_.Message("Please select Name/Location");
        return;
    }
    // A type change can land on an existing image too.
    if (!MayReplace(dialogs_, imagePath))
        return;
    const CommandLine command =
        CreateImageCommand(emulatorFolder_, imagePath, view_.SizeMegabytes(), view_.ImageType(), host_);
    // A failed start or a failed creation ends here with the error shown; the dialog stays open.
    ReportErrors(dialogs_, [&] {
        ProgramJob& job = jobs_.Start(emulatorFolder_, command);
        debugLog_.print(command.Render());
        job.EchoOutcomeTo(debugLog_);
        const JobOutcome outcome = view_.AwaitEnd(job);
        if (!outcome.Succeeded()) {
            dialogs_.Error(outcome.FailureText());
            return;
        }
        created_ = true;
        dialogs_.Message("Done.");
        view_.Close(true);
    });
}

void CreateDisk::Cancel()
{
    // Unticked so that a later TakeImageToLoad returns nothing.
    view_.SetLoadsCreatedImage(false);
    view_.Close(false);
}

std::string CreateDisk::TakeImageToLoad()
{
    if (!created_ || !view_.LoadsCreatedImage())
        return {};
    // Unticking makes this a single handover: asking again gives an empty text.
    view_.SetLoadsCreatedImage(false);
    return view_.ImagePath();
}

} // namespace fendrel
