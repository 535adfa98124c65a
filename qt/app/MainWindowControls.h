#pragma once

#include "machine/ListFields.h"
#include "qt/disktools/DiskToolsControls.h"

#include <algorithm>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;

namespace fendrel {

class PictureView;

// The main window's controls that its own handlers and the disk tools use. Every control, these
// and the rest, is a child of the window named by its objectName, which is how the tests find them.
struct MainWindowControls {
    QLineEdit* EdtBase;
    QToolButton* SpeedButton1;
    QComboBox* CboVcard;
    QComboBox* CboVmem;
    QComboBox* CboSound;
    QComboBox* CboSysmem;
    QLabel* Label3;
    QComboBox* CboCPU;
    QCheckBox* Chk3264;
    QCheckBox* ChkFullScreen;
    QCheckBox* chkUSB;
    QCheckBox* ChkAccel;
    QLineEdit* EdtImage;
    QRadioButton* OptBoot0;
    QLineEdit* EdtCdrom;
    QRadioButton* OptBoot1;
    QPushButton* Button5;
    QPlainTextEdit* TxtCustom;
    QToolButton* SpeedButton3;
    PictureView* imgPointer;
    QToolButton* SpeedButton2;
    QCheckBox* ChkDebug;
    QPushButton* Defaults;
    QPushButton* Button1;
    QTimer* Timer1;
    DiskToolsControls tools;
};

// The control of each list field, in the order of ListFields.
inline constexpr std::array<QComboBox * MainWindowControls::*, ListFields.size()> ListControls{
    &MainWindowControls::CboVcard, &MainWindowControls::CboVmem, &MainWindowControls::CboSound,
    &MainWindowControls::CboSysmem, &MainWindowControls::CboCPU};
static_assert(std::ranges::none_of(ListControls, [](auto control) { return control == nullptr; }),
              "every list field has its control");

// Builds every control of the main window at its design place with its design value.
MainWindowControls BuildMainWindowControls(QWidget& form);

} // namespace fendrel
