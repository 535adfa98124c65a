/*
 * Builds the dialog's controls and carries values and events between them and flow_, which decides
 * what a click leads to. The slots pass clicks and type edits on to flow_; flow_ reads and changes
 * the fields through the CreateDiskView overrides. BuildControls has to run before Prepare, which
 * fills and connects the controls it made. While a job runs, AwaitEnd holds its caller in a nested
 * event loop, and waiting_ keeps the dialog open until that loop ends.
 */
#include "qt/disktools/CreateDiskDialog.h"

#include "flows/AccessibleNames.h"
#include "flows/ImageFormats.h"
#include "qt/common/Buttons.h"
#include "qt/common/EditableLists.h"
#include "qt/common/Look.h"
#include "qt/common/Placing.h"
#include "qt/common/TextBorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>

namespace fendrel {

// flow_ is declared before the control pointers and so is built before they hold even null: its
// constructor may keep the view it is given but must not call it.
CreateDiskDialog::CreateDiskDialog(UserDialogs& dialogs, DebugLog& debugLog, JobWatch& jobs, HostConventions host,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      flow_(*this, dialogs, debugLog, jobs, std::move(host))
{
    setObjectName("FrmCreateDSK");
    setWindowTitle("Create Disk");
    setModal(true);
    setFixedSize(500, 109);
    setFont(look::Standard());
    BuildControls();
    Prepare();
}

void CreateDiskDialog::BuildControls()
{
    QLabel* label = PlaceLabel(*this, "Label4", "Name/Location:", {16, 8, 119, 19}, look::BoldSerif(16));
    EdtDSK = Place<QLineEdit>(*this, "EdtDSK", {141, 8, 275, 23});
    label->setBuddy(EdtDSK);
    // The user changes the path through Button3, not by typing, so this field needs no signal to
    // flow_.
    EdtDSK->setReadOnly(true);
    Button3 = Place<CaptionButton>(*this, "Button3", {432, 8, 44, 23}, "...");

    label = PlaceLabel(*this, "Label1", "Size", {24, 40, 29, 16}, look::BoldSerif(15));
    TrackBar1 = Place<QSlider>(*this, "TrackBar1", {56, 37, 185, 35}, Qt::Horizontal);
    label->setBuddy(TrackBar1);
    TrackBar1->setRange(250, 10000);
    TrackBar1->setValue(250);
    TrackBar1->setSingleStep(8);
    TrackBar1->setPageStep(8);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(TrackBar1->maximum() - TrackBar1->minimum()); // a tick at each end only
    // Must match the slider's starting value by hand: SizeChanged is not connected until Prepare,
    // and SizeMegabytes reads this label, not the slider.
    lblSize = PlaceLabel(*this, "lblSize", "250", {248, 40, 56, 24}, look::BoldMono(15));
    PlaceLabel(*this, "Label3", "MB", {304, 41, 20, 15}, look::BoldMono(15));

    label = PlaceLabel(*this, "Label2", "Change Type", {24, 80, 88, 16}, look::BoldSerif(15));
    CboType = Place<FittingList>(*this, "CboType", {120, 76, 92, 23});
    label->setBuddy(CboType);
    EditAsTyped(*CboType);
    ChkUse = Place<QCheckBox>(*this, "ChkUse", {256, 80, 46, 19}, "Load");
    CmdCreate = Place<CaptionButton>(*this, "CmdCreate", {312, 80, 81, 24}, "Create");
    // Stays off until flow_ calls EnableCreate; nothing in this class turns it off again.
    CmdCreate->setEnabled(false);
    Button1 = Place<CaptionButton>(*this, "Button1", {408, 80, 81, 24}, "Cancel");

    // Each call puts its second control right after its first, so the calls have to form a chain:
    // Cancel, Create, type, browse, path, slider, Load.
    setTabOrder(Button1, CmdCreate);
    setTabOrder(CmdCreate, CboType);
    setTabOrder(CboType, Button3);
    setTabOrder(Button3, EdtDSK);
    setTabOrder(EdtDSK, TrackBar1);
    setTabOrder(TrackBar1, ChkUse);

    namespace names = AccessibleNames::FrmCreateDSK;
    EdtDSK->setAccessibleName(names::EdtDSK);
    Button3->setAccessibleName(names::Button3);
    TrackBar1->setAccessibleName(names::TrackBar1);
    ChkUse->setAccessibleName(names::ChkUse);
    CmdCreate->setAccessibleName(names::CmdCreate);
    Button1->setAccessibleName(names::Button1);
}

void CreateDiskDialog::Prepare()
{
    EdtDSK->clear();
    for (const auto type : ImageTypes)
        CboType->addItem(Text(type));
    CboType->setCurrentIndex(0);

    // Connected after the list is filled, so that text changes caused by the filling do not reach
    // flow_ as if the user had made them.
    connect(TrackBar1, &QSlider::valueChanged, this, &CreateDiskDialog::SizeChanged);
    connect(Button3, &QPushButton::clicked, this, &CreateDiskDialog::BrowseClicked);
    connect(CboType, &QComboBox::editTextChanged, this, &CreateDiskDialog::TypeChanged);
    connect(CmdCreate, &QPushButton::clicked, this, &CreateDiskDialog::CreateClicked);
    connect(Button1, &QPushButton::clicked, this, &CreateDiskDialog::CancelClicked);
}

void CreateDiskDialog::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, as when a minimised window is restored; it
    // must not count as a new opening.
    if (!event->spontaneous())
        flow_.Opened();
    QDialog::showEvent(event);
}

void CreateDiskDialog::SizeChanged(int position) { lblSize->setText(QString::number(position)); }

void CreateDiskDialog::BrowseClicked() { flow_.BrowseName(); }

void CreateDiskDialog::TypeChanged(const QString& type) { flow_.TypeChanged(Bytes(type)); }

void CreateDiskDialog::CreateClicked() { flow_.Create(); }

void CreateDiskDialog::CancelClicked() { flow_.Cancel(); }

std::string CreateDiskDialog::ImagePath() const { return Bytes(EdtDSK->text()); }

void CreateDiskDialog::SetImagePath(const std::string& path) { EdtDSK->setText(Text(path)); }

std::string CreateDiskDialog::SizeMegabytes() const { return Bytes(lblSize->text()); }

std::string CreateDiskDialog::ImageType() const { return Bytes(CboType->currentText()); }

bool CreateDiskDialog::LoadsCreatedImage() const { return ChkUse->isChecked(); }

void CreateDiskDialog::SetLoadsCreatedImage(bool loads) { ChkUse->setChecked(loads); }

void CreateDiskDialog::EnableCreate() { CmdCreate->setEnabled(true); }

// The false case goes through reject, which does nothing while waiting_ is set, so it only closes
// the dialog once AwaitEnd has returned.
void CreateDiskDialog::Close(bool created)
{
    if (created)
        accept();
    else
        reject();
}

// Creating an image takes a moment: the dialog waits for it with a busy cursor and takes no
// input meanwhile, while the event loop keeps every window drawn and other jobs watched.
JobOutcome CreateDiskDialog::AwaitEnd(ProgramJob& job)
{
    JobOutcome outcome;
    QEventLoop waiting;
    // Set before the loop starts, and it refers to locals of this call. The end has to arrive
    // while the loop runs: a quit before exec is lost, and the wait would not finish.
    job.Ended = [&](const JobOutcome& ended) {
        outcome = ended;
        waiting.quit();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // This stops input to the controls, but the title bar's close button still leads to reject;
    // waiting_ covers that way out.
    setEnabled(false);
    waiting_ = true;
    waiting.exec();
    waiting_ = false;
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    return outcome;
}

// QDialog's close handling calls reject and ignores the close if the dialog is still visible
// afterwards, so returning early is enough to keep the window open.
void CreateDiskDialog::reject()
{
    if (!waiting_)
        QDialog::reject();
}

} // namespace fendrel
