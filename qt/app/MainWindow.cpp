/*
 * Ties the main window's controls to one settings object. A control's signal calls a setter on the
 * model; the model's FieldChanged callback leads to ShowField, which writes the value into the
 * control with that control's signals blocked, so the round ends there. SettingsChanged starts the
 * blinking arrow. The launch, save, defaults, exit and clear buttons hand over to the actions
 * object, which is given this window as its view. Closing by the close box or by Close ends in
 * closeEvent, which decides whether the window may go.
 */
#include "qt/app/MainWindow.h"

#include "qt/common/EditableLists.h"
#include "qt/common/Pictures.h"
#include "qt/common/QtScreens.h"
#include "qt/common/TextBorder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace fendrel {

namespace {

// Shown without echoing back into the model; unchanged texts are left alone so typing keeps its caret.
void ShowChoice(QComboBox& list, const ListChoice& choice)
{
    // With a negative index, matching text is enough to leave the list alone; from 0 up, the
    // selected row must match too, since the same text can be there without that row being
    // current.
    if (list.currentText() == Text(choice.text) && (choice.index < 0 || list.currentIndex() == choice.index))
        return;
    const QSignalBlocker quiet(list);
    // The index goes first because setCurrentIndex also replaces the edit text, with the row's own
    // or, for -1, with nothing. The model's text is then set over it and has the last word.
    list.setCurrentIndex(choice.index);
    list.setEditText(Text(choice.text));
}

void ShowText(QLineEdit& field, const std::string& text)
{
    if (field.text() != Text(text)) {
        const QSignalBlocker quiet(field);
        field.setText(Text(text));
    }
}

void ShowText(QPlainTextEdit& box, const std::string& text)
{
    if (box.toPlainText() != Text(text)) {
        const QSignalBlocker quiet(box);
        box.setPlainText(Text(text));
    }
}

void ShowTicked(QAbstractButton& box, bool on)
{
    const QSignalBlocker quiet(box);
    box.setChecked(on);
}

} // namespace

// Members are built in the order the header declares them, and this relies on it: files_ and
// actions_ are handed settings_, and indicator_ is handed widgets that c_ must already hold.
MainWindow::MainWindow(UserDialogs& dialogs, JobWatch& jobs, const std::string& saveAdvice, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      files_(settings_, *this, HostConventions::Native(), saveAdvice),
      dialogs_(dialogs),
      c_(BuildMainWindowControls(*this)),
      indicator_(*c_.Timer1, *c_.imgPointer, *c_.SpeedButton3),
      actions_(*this, settings_, files_, dialogs, jobs)
{
    setObjectName("Form1");
    setWindowTitle("Fendrel");
    setFixedSize(609, 480);
    move(547, 100);

    c_.ChkAccel->setToolTip(Text(actions_.AccelerateHint()));
    settings_.SettingsChanged = [this] { indicator_.Start(); };
    settings_.FieldChanged = [this](Field field) { ShowField(field); };
    ConnectControls();

    // Comes last, so that changes it makes to the settings find the callbacks above in place and
    // show in the controls.
    PrepareAtStart(*this, actions_);
}

// Keeps plain pointers and takes no ownership, so both windows must outlive their use here. The
// pointers are null until this call, and AboutClicked and Log dereference them, so it must come
// first.
void MainWindow::AttachInfoWindows(DebugLog& debugLog, QDialog& about)
{
    debugLog_ = &debugLog;
    about_ = &about;
}

void MainWindow::ShowTitle(const std::string& title) { setWindowTitle(Text(title)); }

void MainWindow::FillChoices(Field listField, ChoiceTables::Table entries)
{
    QComboBox& control = ListOf(listField);
    // The first entry added to an empty list becomes current and changes its text; unblocked, that
    // would reach settings_ as if the user had typed it. Entries are appended, so a second call
    // for the same field would list them twice.
    const QSignalBlocker quiet(control);
    for (std::string_view entry : entries)
        control.addItem(Text(entry));
}

void MainWindow::ConnectControls()
{
    for (const ListField& list : ListFields) {
        const Field field = list.field;
        QComboBox* control = &ListOf(field);
        // Picking a row with a different text reports twice: editTextChanged passes the row's text
        // to Type, and activated passes its index to Pick. activated comes from the user's picks
        // only, not from setCurrentIndex.
        connect(control, &QComboBox::activated, this, [this, field](int index) { settings_.Pick(field, index); });
        connect(control, &QComboBox::editTextChanged, this,
                [this, field](const QString& text) { settings_.Type(field, Bytes(text)); });
    }
    connect(c_.Chk3264, &QCheckBox::toggled, this, [this](bool on) { settings_.SetUse64Bit(on); });
    connect(c_.chkUSB, &QCheckBox::toggled, this, [this](bool on) { settings_.SetUsbMouse(on); });
    connect(c_.ChkFullScreen, &QCheckBox::toggled, this, [this](bool on) { settings_.SetFullScreen(on); });
    connect(c_.ChkAccel, &QCheckBox::toggled, this, [this](bool on) { settings_.SetAccelerate(on); });
    // One radio button is enough to connect, since its toggled signal tells both ways: on means
    // hard disk, off means CD.
    connect(c_.OptBoot0, &QRadioButton::toggled, this,
            [this](bool on) { settings_.SetBoot(on ? BootDevice::HardDisk : BootDevice::CdRom); });
    connect(c_.EdtImage, &QLineEdit::textChanged, this,
            [this](const QString& text) { settings_.SetHardDiskImage(Bytes(text)); });
    connect(c_.EdtCdrom, &QLineEdit::textChanged, this,
            [this](const QString& text) { settings_.SetCdImage(Bytes(text)); });
    connect(c_.EdtBase, &QLineEdit::textChanged, this,
            [this](const QString& text) { settings_.SetEmulatorFolder(Bytes(text)); });
    connect(c_.TxtCustom, &QPlainTextEdit::textChanged, this,
            [this] { settings_.SetExtraOptions(Bytes(c_.TxtCustom->toPlainText())); });

    connect(c_.Timer1, &QTimer::timeout, this, &MainWindow::BlinkIndicator);
    connect(c_.imgPointer, &PictureView::clicked, this, &MainWindow::PointerClicked);
    connect(c_.SpeedButton1, &QToolButton::clicked, this, &MainWindow::AboutClicked);
    connect(c_.SpeedButton2, &QToolButton::clicked, this, &MainWindow::LaunchClicked);
    connect(c_.SpeedButton3, &QToolButton::clicked, this, &MainWindow::SaveConfigClicked);
    connect(c_.Defaults, &QPushButton::clicked, this, &MainWindow::DefaultsClicked);
    connect(c_.Button1, &QPushButton::clicked, this, &MainWindow::ExitClicked);
    connect(c_.Button5, &QPushButton::clicked, this, &MainWindow::ClearOptionsClicked);
}

void MainWindow::ShowField(Field field)
{
    switch (field) {
    case Field::CpuModel:
    case Field::SystemMemory:
    case Field::VideoCard:
    case Field::VideoMemory:
    case Field::SoundCard:
        ShowChoice(ListOf(field), settings_.Choice(field));
        // Whether video memory can be chosen follows from the card, so a new card refreshes that
        // list's enabled state too.
        if (field == Field::VideoCard)
            c_.CboVmem->setEnabled(IsVideoMemoryEnabled(settings_));
        break;
    case Field::Use64Bit:
        ShowTicked(*c_.Chk3264, settings_.Use64Bit());
        c_.Label3->setText(Text(CpuLabelText(settings_)));
        break;
    case Field::UsbMouse: ShowTicked(*c_.chkUSB, settings_.UsbMouse()); break;
    case Field::FullScreen: ShowTicked(*c_.ChkFullScreen, settings_.FullScreen()); break;
    case Field::HardDiskImage: ShowText(*c_.EdtImage, settings_.HardDiskImage()); break;
    case Field::CdImage: ShowText(*c_.EdtCdrom, settings_.CdImage()); break;
    // Ticks the button that matches and leaves the other to the exclusive group, where a ticked
    // button cannot be unticked directly.
    case Field::Boot: ShowTicked(settings_.Boot() == BootDevice::HardDisk ? *c_.OptBoot0 : *c_.OptBoot1, true); break;
    case Field::ExtraOptions: ShowText(*c_.TxtCustom, settings_.ExtraOptions()); break;
    case Field::EmulatorFolder: ShowText(*c_.EdtBase, settings_.EmulatorFolder()); break;
    case Field::Accelerate: ShowTicked(*c_.ChkAccel, settings_.Accelerate()); break;
    }
}

// Shown once the stored profile is in, whether or not it changed the fields they follow.
void MainWindow::ShowDerivedStates()
{
    c_.CboVmem->setEnabled(IsVideoMemoryEnabled(settings_));
    c_.Label3->setText(Text(CpuLabelText(settings_)));
}

// ListControls holds pointers to members, in the order ListPosition numbers the list fields: the
// inner part picks the member of c_, the outer star follows the widget pointer in it. Only list
// fields may be passed.
QComboBox& MainWindow::ListOf(Field listField) const { return *(c_.*ListControls[ListPosition(listField)]); }

// pos and move both count the window's frame, so a position read here and set again later puts the
// window back in the same place.
int MainWindow::Top() const { return pos().y(); }
int MainWindow::Left() const { return pos().x(); }
void MainWindow::SetTop(int top) { move(x(), top); }
void MainWindow::SetLeft(int left) { move(left, y()); }
// Before the window is first shown its frame is not known yet; the style's title bar stands in.
bool MainWindow::TitleBarInReachAt(int top, int left) const
{
    // The height of the frame above the window's contents: contents at 130 and frame at 100 give
    // 30. Without a known frame both tops are equal, and the 0 selects the style's value.
    const int frameTop = geometry().top() - frameGeometry().top();
    const int titleBar = frameTop > 0 ? frameTop : style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return TitleBarInReach({left, top, frameGeometry().width(), titleBar}, titleBar, AvailableAreas());
}

void MainWindow::StopIndicatorTimer() { indicator_.StopTimer(); }
void MainWindow::SwitchIndicatorOff() { indicator_.SwitchOff(); }

void MainWindow::BlinkIndicator() { indicator_.Tick(); }

// Leaves the arrow standing as it was clicked; the next tracked change starts the blink again.
void MainWindow::PointerClicked() { indicator_.StopTimer(); }

void MainWindow::AboutClicked() { about_->exec(); }
void MainWindow::LaunchClicked() { actions_.Launch(); }
void MainWindow::SaveConfigClicked() { actions_.SaveConfig(); }
void MainWindow::DefaultsClicked() { actions_.Defaults(); }
void MainWindow::ExitClicked() { actions_.Exit(); }
void MainWindow::ClearOptionsClicked() { actions_.ClearExtraOptions(); }

bool MainWindow::LogsCommands() const { return c_.ChkDebug->isChecked(); }
DebugLog& MainWindow::Log() { return *debugLog_; }
void MainWindow::ShowAccelerateHint(const std::string& hint) { c_.ChkAccel->setToolTip(Text(hint)); }
void MainWindow::Close()
{
    // Set before close, which runs closeEvent before it returns and would otherwise ask the user
    // there.
    closeAgreed_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Reads and clears the agreement in one step, so it covers a single close and a later click on
    // the close box asks again. When it was set, MayCloseByCloseBox is not called at all.
    if (!std::exchange(closeAgreed_, false) && !actions_.MayCloseByCloseBox()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    // Reached only when the close goes ahead; a refused one has returned above without the signal.
    emit Closed();
}

} // namespace fendrel
