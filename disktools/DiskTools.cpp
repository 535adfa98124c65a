/*
 * Ties the main window's buttons to slots that fill the path fields, change the machine's settings
 * or run the image tool. Convert and resize check their fields, build a command line and pass it
 * to StartJob; the result comes back through the job's Ended callback and goes to ReportOutcome.
 * The controls are looked up by name during construction, so the main window must be fully built
 * before this object is made.
 */
#include "DiskTools.h"

#include "DialogFilters.h"
#include "FrmCreateDSK.h"
#include "ImageCommands.h"
#include "ReportErrors.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QWidget>

#include <stdexcept>

namespace fendrel {

namespace {

// Throws instead of giving null, so the slots can use the stored pointers without a check. A
// control that is renamed or changes to an unrelated type makes the constructor fail.
template <typename Control> Control* Find(QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        throw std::logic_error(std::string("the main window has no control ") + name);
    return control;
}

std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

void SetText(QLineEdit* field, const std::string& text) { field->setText(QString::fromStdString(text)); }

} // namespace

DiskTools::DiskTools(QWidget& mainWindow, MachineSettings& settings, UserDialogs& dialogs, DebugLog& debugLog,
                     TFrmCreateDSK& createDisk, JobWatch& jobs, HostConventions host)
    : settings_(settings), dialogs_(dialogs), debugLog_(debugLog),
      createDisk_(createDisk), jobs_(jobs), host_(std::move(host)),
      EdtImgInput(Find<QLineEdit>(mainWindow, "EdtImgInput")),
      EdtImgOutput(Find<QLineEdit>(mainWindow, "EdtImgOutput")),
      EdtImageToResize(Find<QLineEdit>(mainWindow, "EdtImageToResize")),
      SpinSize(Find<QSpinBox>(mainWindow, "SpinSize")), BtnSize(Find<QAbstractButton>(mainWindow, "BtnSize")),
      ChkDebug(Find<QAbstractButton>(mainWindow, "ChkDebug")),
      convertProgress_([bar = Find<QProgressBar>(mainWindow, "PrgConvert")](int running, int percent) {
          // With no conversion left the bar is also reset, so the next one does not open on an old
          // percentage.
          if (running == 0) {
              bar->hide();
              bar->reset();
              return;
          }
          // arg fills in only %1 and leaves %p for the progress bar to replace: two conversions at
          // 40 percent read "2 conversions 40%".
          bar->setFormat(running == 1 ? QStringLiteral("%p%") : QStringLiteral("%1 conversions %p%").arg(running));
          bar->setValue(percent);
          bar->show();
      })
{
    Connect(mainWindow, "BtnConvert1", &DiskTools::BtnConvert1Click);
    Connect(mainWindow, "BtnBrowseBase1", &DiskTools::BtnBrowseBase1Click);
    Connect(mainWindow, "BtnBrowseBase2", &DiskTools::BtnBrowseBase2Click);
    Connect(mainWindow, "SpeedButton8", &DiskTools::SpeedButton8Click);
    Connect(mainWindow, "BtnBrowseResize", &DiskTools::BtnBrowseResizeClick);
    Connect(mainWindow, "BtnSize", &DiskTools::BtnSizeClick);
    Connect(mainWindow, "BtnResize", &DiskTools::BtnResizeClick);
    Connect(mainWindow, "SpeedButton9", &DiskTools::SpeedButton9Click);
    Connect(mainWindow, "BtnBrowseBase", &DiskTools::BtnBrowseBaseClick);
    Connect(mainWindow, "SpeedButton4", &DiskTools::SpeedButton4Click);
    Connect(mainWindow, "SpeedButton5", &DiskTools::SpeedButton5Click);
    Connect(mainWindow, "SpeedButton6", &DiskTools::SpeedButton6Click);
    Connect(mainWindow, "SpeedButton7", &DiskTools::SpeedButton7Click);
}

// This object is the receiver of the connection, so Qt drops it when either the button or this
// object is destroyed.
void DiskTools::Connect(QWidget& mainWindow, const char* buttonName, void (DiskTools::*handler)())
{
    connect(Find<QAbstractButton>(mainWindow, buttonName), &QAbstractButton::clicked, this, handler);
}

// The caller sets its callbacks on the returned job, which stays with jobs_ or its surroundings
// rather than passing to the caller.
ProgramJob& DiskTools::StartJob(const CommandLine& command)
{
    ProgramJob& job = jobs_.Start(settings_.EmulatorFolder(), command);
    // The box is read once for each start; ticking it later does not add a job that already runs
    // to the log.
    if (ChkDebug->isChecked()) {
        debugLog_.print(command.Render());
        job.EchoOutcomeTo(debugLog_);
    }
    return job;
}

// qemu-img's own words when it failed; on success doneMessage, unless it is empty.
void DiskTools::ReportOutcome(const JobOutcome& outcome, const std::string& doneMessage)
{
    if (!outcome.Succeeded())
        dialogs_.Error(outcome.FailureText());
    else if (!doneMessage.empty())
        dialogs_.Message(doneMessage);
}

void DiskTools::BtnConvert1Click()
{
    // The dialog is reused, so it gets the current folder each time; the folder may have changed
    // since the last opening.
    createDisk_.SetEmulatorFolder(settings_.EmulatorFolder());
    createDisk_.exec();
    // exec returns once the dialog has closed, so this asks about the opening that just ended.
    const std::string created = createDisk_.TakeImageToLoad();
    if (!created.empty())
        settings_.SetHardDiskImage(created);
}

// The answer is written as it comes, so an empty one clears the field, and SpeedButton8Click then
// asks for the input.
void DiskTools::BtnBrowseBase1Click() { SetText(EdtImgInput, dialogs_.OpenFile(DialogFilters::ImagesAndAllFiles)); }

void DiskTools::BtnBrowseBase2Click() { SetText(EdtImgOutput, dialogs_.SaveFile(DialogFilters::Images)); }

void DiskTools::BtnBrowseResizeClick() { SetText(EdtImageToResize, dialogs_.OpenFile(DialogFilters::Images)); }

void DiskTools::SpeedButton8Click()
{
    const std::string input = Text(EdtImgInput);
    const std::string output = Text(EdtImgOutput);
    // Input is checked before output, so with both fields empty only the first message appears.
    if (input.empty()) {
        dialogs_.Message("Intput Filename is missing");
        return;
    }
    if (output.empty()) {
        dialogs_.Message("Output Filename is missing");
        return;
    }
    const CommandLine command = ConvertImageCommand(settings_.EmulatorFolder(), input, output, host_);
    ReportErrors(dialogs_, [&] {
        ProgramJob& job = StartJob(command);
        // Counted only after StartJob has returned: if the start throws, no conversion is left in
        // the count without a job to end it.
        const int conversion = convertProgress_.Started();
        // The number is captured by value because the callback outlives this click; it tells
        // conversions that run side by side apart.
        job.Progressed = [this, conversion](int percent) { convertProgress_.Counted(conversion, percent); };
        job.Ended = [this, conversion](const JobOutcome& outcome) {
            // Taken off the bar before the outcome is reported, so an error dialog does not hold
            // up the progress display.
            convertProgress_.Ended(conversion);
            // With the empty text a successful conversion ends without a message.
            ReportOutcome(outcome, "");
        };
    });
}

void DiskTools::BtnSizeClick()
{
    // The caption itself holds the chosen unit; BtnResizeClick reads it back for the command.
    BtnSize->setText(BtnSize->text() == "MB" ? "GB" : "MB");
    // Back to 1, so that an amount picked for one unit is not carried to the other: 500 MB would
    // otherwise turn into 500 GB.
    SpinSize->setValue(1);
}

void DiskTools::BtnResizeClick()
{
    const std::string image = Text(EdtImageToResize);
    if (image.empty()) {
        dialogs_.Message("Nothing to Resize");
        return;
    }
    // text() includes any prefix or suffix of the spin box, so SpinSize must have neither for the
    // amount to be a plain number.
    const CommandLine command = ResizeImageCommand(settings_.EmulatorFolder(), image, SpinSize->text().toStdString(),
                                                   BtnSize->text().toStdString(), host_);
    ReportErrors(dialogs_, [&] {
        StartJob(command).Ended = [this](const JobOutcome& outcome) { ReportOutcome(outcome, "Done"); };
    });
}

void DiskTools::SpeedButton9Click()
{
    const std::string image = Text(EdtImageToResize);
    if (image.empty()) {
        dialogs_.Message("Nothing to Load");
        return;
    }
    // Uses the same field as the resize, so an image can be loaded right after it was resized.
    settings_.SetHardDiskImage(image);
}

void DiskTools::BtnBrowseBaseClick()
{
    // A cancelled folder dialog reports no folder; the machine keeps the one it has.
    const std::string folder = dialogs_.ChooseFolder();
    if (!folder.empty())
        settings_.SetEmulatorFolder(folder);
}

void DiskTools::SpeedButton4Click()
{
    const std::string image = dialogs_.OpenFile(DialogFilters::AllFiles);
    // An empty path would clear the setting, as SpeedButton5Click does on purpose, so an empty
    // answer is dropped here.
    if (!image.empty())
        settings_.SetHardDiskImage(image);
}

void DiskTools::SpeedButton5Click() { settings_.SetHardDiskImage(""); }

void DiskTools::SpeedButton6Click()
{
    const std::string image = dialogs_.OpenFile(DialogFilters::CdImages);
    // An empty answer keeps the current CD image; clearing it is left to SpeedButton7Click.
    if (!image.empty())
        settings_.SetCdImage(image);
}

void DiskTools::SpeedButton7Click() { settings_.SetCdImage(""); }

} // namespace fendrel
