/*
 * Keeps the window's controls and the settings model in step, in both directions. An edit goes
 * from a control's signal to a setter on settings_; its FieldChanged callback leads to ShowField,
 * which writes the model's value into the control with that control's signals blocked, so the echo
 * stops there. Button clicks pass to actions_, the timer and the pointer picture to indicator_.
 * AttachInfoWindows has to run before SpeedButton1 or Log() is used, because both dereference
 * pointers set there.
 */
#include "MainWindow.h"

#include "Pictures.h"
#include "ProgramInfo.h"
#include "QtScreens.h"
#include "TextBorder.h"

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

namespace fendrel {

namespace {

// Shown without echoing back into the model; unchanged texts are left alone so typing keeps its caret.
void Show(QComboBox& list, const ListChoice& choice)
{
    // With a negative Index the text alone decides. Otherwise the index must match too, since two
    // entries may carry the same text.
    if (list.currentText() == Text(choice.Text) && (choice.Index < 0 || list.currentIndex() == choice.Index))
        return;
    const QSignalBlocker quiet(list);
    // The index goes first: setting it overwrites the edit text with the entry's own, or clears it
    // for -1.
    list.setCurrentIndex(choice.Index);
    list.setEditText(Text(choice.Text));
}

void Show(QLineEdit& field, const std::string& text)
{
    if (field.text() != Text(text)) {
        const QSignalBlocker quiet(field);
        field.setText(Text(text));
    }
}

void Show(QPlainTextEdit& box, const std::string& text)
{
    if (box.toPlainText() != Text(text)) {
        const QSignalBlocker quiet(box);
        box.setPlainText(Text(text));
    }
}

void Show(QAbstractButton& box, bool on)
{
    const QSignalBlocker quiet(box);
    box.setChecked(on);
}

} // namespace

// Members are made in the order the header declares them, not the order listed here. indicator_
// dereferences two controls of c_, so c_ must be declared before it.
TForm1::TForm1(UserDialogs& dialogs, JobWatch& jobs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      files_(settings_, *this),
      dialogs_(dialogs),
      c_(BuildMainWindowControls(*this)),
      indicator_(*c_.Timer1, *c_.imgPointer),
      actions_(*this, settings_, files_, dialogs, jobs)
{
    setObjectName("Form1");
    setWindowTitle("Fendrel");
    setFixedSize(609, 480);
    move(547, 100);

    // The callback is not set yet, so these fields are shown by hand. The list fields wait for
    // FillChoiceTables, as an index can only be selected once its entry exists.
    for (Field field : {Field::Use64Bit, Field::UsbMouse, Field::FullScreen, Field::HardDiskImage, Field::CdImage,
                        Field::Boot, Field::ExtraOptions, Field::EmulatorFolder, Field::Accelerate})
        ShowField(field);
    c_.ChkAccel->setToolTip(Text(actions_.AccelerateHint()));
    settings_.SettingsChanged = [this] { indicator_.Start(); };
    // Set before FormCreate, so that changes made while restoring the settings reach the controls.
    settings_.FieldChanged = [this](Field field) { ShowField(field); };
    ConnectControls();

    FormCreate();
}

void TForm1::AttachInfoWindows(DebugLog& debugLog, QDialog& about)
{
    // Only the addresses are kept, so both windows must outlive their use here. Program attaches
    // them after this window's constructor, which therefore must not reach Log().
    debugLog_ = &debugLog;
    about_ = &about;
}

void TForm1::FormCreate()
{
    SetTop(1);
    SetLeft(1);
    setWindowTitle(Text("Fendrel v" + platform::VersionText()));
    FillChoiceTables();
    actions_.RestoreSettings();
    ShowDerivedStates();
}

void TForm1::FillChoiceTables()
{
    for (const ListField& list : ListFields) {
        QComboBox& control = ListOf(list.field);
        {
            // The first entry added to an empty list becomes the current one. Unblocked, its text
            // would reach settings_.Type as if the user had typed it.
            const QSignalBlocker quiet(control);
            for (std::string_view entry : list.table)
                control.addItem(Text(entry));
        }
        ShowField(list.field);
    }
}

void TForm1::ConnectControls()
{
    for (const ListField& list : ListFields) {
        const Field field = list.field;
        QComboBox* control = &ListOf(field);
        // activated fires for a user's choice only, but a choice can change the edit text as well,
        // so Type may run besides Pick.
        connect(control, &QComboBox::activated, this, [this, field](int index) { settings_.Pick(field, index); });
        connect(control, &QComboBox::editTextChanged, this,
                [this, field](const QString& text) { settings_.Type(field, Bytes(text)); });
    }
    connect(c_.Chk3264, &QCheckBox::toggled, this, [this](bool on) { settings_.SetUse64Bit(on); });
    connect(c_.chkUSB, &QCheckBox::toggled, this, [this](bool on) { settings_.SetUsbMouse(on); });
    connect(c_.ChkFullScreen, &QCheckBox::toggled, this, [this](bool on) { settings_.SetFullScreen(on); });
    connect(c_.ChkAccel, &QCheckBox::toggled, this, [this](bool on) { settings_.SetAccelerate(on); });
    // Listening to one radio button is enough as long as the two exclude each other: OptBoot0
    // going off means OptBoot1 went on.
    connect(c_.OptBoot0, &QRadioButton::toggled, this, [this](bool on) {
        settings_.SetBoot(on ? BootDevice::HardDisk : BootDevice::CdRom);
    });
    connect(c_.EdtImage, &QLineEdit::textChanged, this,
            [this](const QString& text) { settings_.SetHardDiskImage(Bytes(text)); });
    connect(c_.EdtCdrom, &QLineEdit::textChanged, this,
            [this](const QString& text) { settings_.SetCdImage(Bytes(text)); });
    connect(c_.EdtBase, &QLineEdit::textChanged, this,
            [this](const QString& text) { settings_.SetEmulatorFolder(Bytes(text)); });
    connect(c_.TxtCustom, &QPlainTextEdit::textChanged, this,
            [this] { settings_.SetExtraOptions(Bytes(c_.TxtCustom->toPlainText())); });

    connect(c_.Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(c_.imgPointer, &SvgPicture::clicked, this, &TForm1::imgPointerClick);
    connect(c_.SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(c_.SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(c_.SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(c_.Defaults, &QPushButton::clicked, this, &TForm1::DefaultsClick);
    connect(c_.Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(c_.Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
}

void TForm1::ShowField(Field field)
{
    switch (field) {
    case Field::CpuModel:
    case Field::SystemMemory:
    case Field::VideoCard:
    case Field::VideoMemory:
    case Field::SoundCard:
        Show(ListOf(field), settings_.Choice(field));
        if (field == Field::VideoCard)
            c_.CboVmem->setEnabled(IsVideoMemoryEnabled(settings_));
        break;
    case Field::Use64Bit:
        Show(*c_.Chk3264, settings_.Use64Bit());
        c_.Label3->setText(Text(CpuLabelText(settings_)));
        break;
    case Field::UsbMouse: Show(*c_.chkUSB, settings_.UsbMouse()); break;
    case Field::FullScreen: Show(*c_.ChkFullScreen, settings_.FullScreen()); break;
    case Field::HardDiskImage: Show(*c_.EdtImage, settings_.HardDiskImage()); break;
    case Field::CdImage: Show(*c_.EdtCdrom, settings_.CdImage()); break;
    case Field::Boot:
        // Checking OptBoot1 unchecks OptBoot0, whose signal is not blocked here. It calls SetBoot
        // with CdRom, the value the model already holds.
        Show(settings_.Boot() == BootDevice::HardDisk ? *c_.OptBoot0 : *c_.OptBoot1, true);
        break;
    case Field::ExtraOptions: Show(*c_.TxtCustom, settings_.ExtraOptions()); break;
    case Field::EmulatorFolder: Show(*c_.EdtBase, settings_.EmulatorFolder()); break;
    case Field::Accelerate: Show(*c_.ChkAccel, settings_.Accelerate()); break;
    }
}

// Shown once the stored profile is in, whether or not it changed the fields they follow.
void TForm1::ShowDerivedStates()
{
    c_.CboVmem->setEnabled(IsVideoMemoryEnabled(settings_));
    c_.Label3->setText(Text(CpuLabelText(settings_)));
}

// For list fields only. The entry in ListControls is a pointer to a member of c_, and that member
// is itself a pointer to the box, hence the two dereferences.
QComboBox& TForm1::ListOf(Field listField) const { return *(c_.*ListControls[ListPosition(listField)]); }

// These four use the frame's corner, not the client area's, so a position read here can be set
// again without shifting the window by its title bar.
int TForm1::Top() const { return pos().y(); }
int TForm1::Left() const { return pos().x(); }
void TForm1::SetTop(int top) { move(x(), top); }
void TForm1::SetLeft(int left) { move(left, y()); }
// Before the window is first shown its frame is not known yet; the style's title bar stands in.
bool TForm1::TitleBarInReachAt(int top, int left) const
{
    // The client area's top less the frame's: 131 - 100 gives a title bar of 31, while 0 means no
    // frame is known.
    const int frameTop = geometry().top() - frameGeometry().top();
    const int titleBar = frameTop > 0 ? frameTop : style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return TitleBarInReach({left, top, frameGeometry().width(), titleBar}, titleBar, AvailableAreas());
}

void TForm1::StopIndicatorTimer() { indicator_.StopTimer(); }
void TForm1::SwitchIndicatorOff() { indicator_.SwitchOff(); }

void TForm1::Timer1Timer() { indicator_.Tick(); }

void TForm1::imgPointerClick() { indicator_.StopTimer(); }

void TForm1::SpeedButton1Click() { about_->exec(); }
void TForm1::SpeedButton2Click() { actions_.Launch(); }
void TForm1::SpeedButton3Click() { actions_.SaveConfig(); }
void TForm1::DefaultsClick() { actions_.Defaults(); }
void TForm1::Button1Click() { actions_.Exit(); }
void TForm1::Button5Click() { actions_.ClearExtraOptions(); }

bool TForm1::LogsCommands() const { return c_.ChkDebug->isChecked(); }
DebugLog& TForm1::Log() { return *debugLog_; }
void TForm1::ShowAccelerateHint(const std::string& hint) { c_.ChkAccel->setToolTip(Text(hint)); }
void TForm1::Close() { close(); }

// Both the title bar's button and Close() end up here. Program switches off quitting on the last
// closed window and quits on Closed instead, so without this signal the process would run on.
void TForm1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit Closed();
}

} // namespace fendrel
