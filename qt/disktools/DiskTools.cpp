/*
 * Connects the main window's disk controls to two flows and serves ImageTools as its view of them.
 * A click calls a member of imageTools_ or driveSlots_ directly; ImageTools reads the fields and
 * writes back through the overrides, while DriveSlots gets only the settings and the dialogs. The
 * controls are borrowed pointers, and the buttons wired in the constructor must exist by then.
 */
#include "qt/disktools/DiskTools.h"

#include "flows/AccessibleNames.h"
#include "qt/common/TextBorder.h"
#include "qt/disktools/CreateDiskDialog.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>

namespace fendrel {

namespace {

// The lambda holds flow by reference. Passing owner as the context ends the connection when owner
// is destroyed, so a button that lives longer cannot call a flow that is gone.
template <typename Flow>
void Wire(QAbstractButton* button, QObject& owner, Flow& flow, void (Flow::*action)())
{
    QObject::connect(button, &QAbstractButton::clicked, &owner, [&flow, action] { (flow.*action)(); });
}

} // namespace

// Members are initialised in the order of their declarations: c_ and createDisk_ are set before
// imageTools_ receives *this, and imageTools_ is given host before driveSlots_ takes it by move.
// Reordering the declarations would break this.
DiskTools::DiskTools(const DiskToolsControls& controls, MachineSettings& settings, UserDialogs& dialogs,
                     DebugLog& debugLog, CreateDiskDialog& createDisk, JobWatch& jobs, HostConventions host)
    : c_(controls),
      createDisk_(createDisk),
      imageTools_(*this, settings, dialogs, debugLog, jobs, host),
      driveSlots_(settings, dialogs, std::move(host))
{
    Wire(c_.createDisk, *this, imageTools_, &ImageTools::CreateDisk);
    Wire(c_.browseConvertInput, *this, imageTools_, &ImageTools::BrowseConvertInput);
    Wire(c_.browseConvertOutput, *this, imageTools_, &ImageTools::BrowseConvertOutput);
    Wire(c_.convert, *this, imageTools_, &ImageTools::Convert);
    Wire(c_.browseImageToResize, *this, imageTools_, &ImageTools::BrowseImageToResize);
    Wire(c_.resizeUnit, *this, imageTools_, &ImageTools::SwitchResizeUnit);
    Wire(c_.resize, *this, imageTools_, &ImageTools::Resize);
    Wire(c_.loadImage, *this, imageTools_, &ImageTools::LoadImageToResize);
    Wire(c_.browseEmulatorFolder, *this, driveSlots_, &DriveSlots::BrowseEmulatorFolder);
    Wire(c_.attachDrive, *this, driveSlots_, &DriveSlots::AttachDrive);
    Wire(c_.disconnectDrive, *this, driveSlots_, &DriveSlots::DisconnectDrive);
    Wire(c_.loadCd, *this, driveSlots_, &DriveSlots::LoadCd);
    Wire(c_.removeCd, *this, driveSlots_, &DriveSlots::RemoveCd);
}

std::string DiskTools::ConvertInput() const { return Bytes(c_.convertInput->text()); }
void DiskTools::SetConvertInput(const std::string& path) { c_.convertInput->setText(Text(path)); }
std::string DiskTools::ConvertOutput() const { return Bytes(c_.convertOutput->text()); }
void DiskTools::SetConvertOutput(const std::string& path) { c_.convertOutput->setText(Text(path)); }
std::string DiskTools::ImageToResize() const { return Bytes(c_.imageToResize->text()); }
void DiskTools::SetImageToResize(const std::string& path) { c_.imageToResize->setText(Text(path)); }
// Takes the text as shown, not value(), so a prefix or suffix set on the box would be included.
std::string DiskTools::ResizeAmount() const { return Bytes(c_.resizeAmount->text()); }
// setValue clamps to the box's range, so ResizeAmount may then give another number than amount.
void DiskTools::SetResizeAmount(int amount) { c_.resizeAmount->setValue(amount); }
std::string DiskTools::ResizeUnit() const { return Bytes(c_.resizeUnit->text()); }
// The caption is what ResizeUnit reads back; both accessible names depend on the unit and have to
// change with it.
void DiskTools::SetResizeUnit(const std::string& unit)
{
    c_.resizeUnit->setText(Text(unit));
    c_.resizeUnit->setAccessibleName(Text(AccessibleNames::Form1::BtnSize(unit)));
    c_.resizeAmount->setAccessibleName(Text(AccessibleNames::Form1::SpinSize(unit)));
}
bool DiskTools::LogsCommands() const { return c_.logCommands->isChecked(); }

void DiskTools::ShowConversions(int running, int meanPercent)
{
    QProgressBar& bar = *c_.convertProgress;
    if (running == 0) {
        // The reset drops the old value, so the next conversion does not start from it.
        bar.hide();
        bar.reset();
        return;
    }
    // arg replaces only %1 and leaves %p to the bar: with 3 running at 40 on a bar from 0 to 100,
    // it reads "3 conversions 40%".
    bar.setFormat(running == 1 ? QStringLiteral("%p%") : QStringLiteral("%1 conversions %p%").arg(running));
    bar.setValue(meanPercent);
    bar.show();
}

std::string DiskTools::OpenCreateDisk(const std::string& emulatorFolder)
{
    createDisk_.SetEmulatorFolder(emulatorFolder);
    // Blocks until the dialog closes. Its result is not needed, because TakeImageToLoad gives an
    // empty text when no image was created.
    createDisk_.exec();
    return createDisk_.TakeImageToLoad();
}

} // namespace fendrel
