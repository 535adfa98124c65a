/*
 * Turns the image page's actions into qemu-img jobs and changes to the machine's disk image.
 * Convert and Resize read the view, check its fields and start a job through StartJob, then return
 * while it runs. The outcome arrives later through the job's Ended callback and is shown by
 * ReportOutcome. Those callbacks hold this object's address, so it must outlive the jobs it
 * starts.
 */
#include "flows/ImageTools.h"

#include "flows/DialogFilters.h"
#include "flows/ImageCommands.h"
#include "flows/ReplaceQuestion.h"
#include "flows/ReportErrors.h"
#include "flows/ResizeAmount.h"
#include "platform/ProgramInfo.h"

namespace fendrel {

// The progress callback keeps a reference to the view, which therefore has to outlive this object.
ImageTools::ImageTools(ImageToolsView& view, MachineSettings& settings, UserDialogs& dialogs, DebugLog& debugLog,
                       JobWatch& jobs, HostConventions host)
    : view_(view),
      settings_(settings),
      dialogs_(dialogs),
      debugLog_(debugLog),
      jobs_(jobs),
      host_(std::move(host)),
      convertProgress_([&view](int running, int percent) { view.ShowConversions(running, percent); })
{
}

// Returns the running job so that the caller can attach its own callbacks. Whether the command and
// its outcome are logged is decided here, at the start; changing the setting later does not affect
// this job.
ProgramJob& ImageTools::StartJob(const CommandLine& command, JobTask task)
{
    ProgramJob& job = jobs_.Start(settings_.EmulatorFolder(), command);
    job.Task = std::move(task);
    if (view_.LogsCommands()) {
        debugLog_.print(command.Render());
        job.EchoOutcomeTo(debugLog_);
    }
    return job;
}

// qemu-img's own words when it failed; on success doneMessage, unless it is empty.
void ImageTools::ReportOutcome(const JobOutcome& outcome, const std::string& doneMessage)
{
    if (!outcome.Succeeded())
        dialogs_.Error(outcome.FailureText());
    else if (!doneMessage.empty())
        dialogs_.Message(doneMessage);
}

void ImageTools::CreateDisk()
{
    const std::string created = view_.OpenCreateDisk(settings_.EmulatorFolder());
    // An empty result means there is nothing to load, and the machine keeps its present disk.
    if (!created.empty())
        settings_.SetHardDiskImage(created);
}

void ImageTools::BrowseConvertInput()
{
    // The result is passed on unchecked, so a cancelled dialog, which reports no file, empties the
    // field.
    view_.SetConvertInput(dialogs_.OpenFile(DialogFilters::WithAllFiles(DialogFilters::Images)));
}

// The save dialog never asks about replacing a file: Convert does, when it writes.
void ImageTools::BrowseConvertOutput()
{
    view_.SetConvertOutput(dialogs_.SaveFile(DialogFilters::WithAllFiles(DialogFilters::Images)));
}

void ImageTools::BrowseImageToResize()
{
    view_.SetImageToResize(dialogs_.OpenFile(DialogFilters::WithAllFiles(DialogFilters::Images)));
}

void ImageTools::Convert()
{
    const std::string input = view_.ConvertInput();
    const std::string output = view_.ConvertOutput();
    if (input.empty()) {
        // "Intput" is kept letter for letter on purpose: do not correct it.
        dialogs_.Message("Intput Filename is missing");
        return;
    }
    if (output.empty()) {
        dialogs_.Message("Output Filename is missing");
        return;
    }
    // qemu-img would read the image while it truncates it.
    if (platform::IsSameFile(input, output)) {
        dialogs_.Message(output + " is the Input Image itself. Choose another Output Image.");
        return;
    }
    // Asked only after the checks above, so nobody is asked to replace a file for a conversion
    // that would be refused anyway.
    if (!MayReplace(dialogs_, output))
        return;
    const CommandLine command = ConvertImageCommand(settings_.EmulatorFolder(), input, output, host_);
    ReportErrors(dialogs_, [&] {
        ProgramJob& job = StartJob(command, {"converting", input});
        // The key is taken after the start, so a start that throws leaves no entry behind to hold
        // the progress bar open.
        const int conversion = convertProgress_.Started();
        // The key is captured by value because the callback runs after this function has returned,
        // and it keeps parallel conversions apart.
        job.Progressed = [this, conversion](int percent) { convertProgress_.Counted(conversion, percent); };
        job.Ended = [this, conversion](const JobOutcome& outcome) {
            // The conversion leaves the progress bar before any error is shown. Success brings no
            // message, as the empty text tells ReportOutcome to stay silent.
            convertProgress_.Ended(conversion);
            ReportOutcome(outcome, "");
        };
    });
}

void ImageTools::SwitchResizeUnit()
{
    view_.SetResizeUnit(std::string(OtherResizeUnit(view_.ResizeUnit())));
    // The old number counted in the other unit, so it goes back to 1 instead of being converted.
    view_.SetResizeAmount(1);
}

void ImageTools::Resize()
{
    const std::string image = view_.ImageToResize();
    if (image.empty()) {
        dialogs_.Message("Nothing to Resize");
        return;
    }
    // The amount is what the image grows by, not its new size.
    const CommandLine command =
        ResizeImageCommand(settings_.EmulatorFolder(), image, view_.ResizeAmount(), view_.ResizeUnit(), host_);
    ReportErrors(dialogs_, [&] {
        StartJob(command, {"resizing", image}).Ended = [this](const JobOutcome& outcome) {
            ReportOutcome(outcome, "Done");
        };
    });
}

void ImageTools::LoadImageToResize()
{
    const std::string image = view_.ImageToResize();
    if (image.empty()) {
        dialogs_.Message("Nothing to Load");
        return;
    }
    // Only the machine's setting changes; no job is started and the file is not opened here.
    settings_.SetHardDiskImage(image);
}

} // namespace fendrel
