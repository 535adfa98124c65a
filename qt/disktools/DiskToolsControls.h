#pragma once

class QAbstractButton;
class QLineEdit;
class QProgressBar;
class QSpinBox;

namespace fendrel {

// The main window's controls that the image tools and drive slots use, handed over by whoever
// builds them.
struct DiskToolsControls {
    QAbstractButton* createDisk;
    QLineEdit* convertInput;
    QAbstractButton* browseConvertInput;
    QLineEdit* convertOutput;
    QAbstractButton* browseConvertOutput;
    QAbstractButton* convert;
    QProgressBar* convertProgress;
    QLineEdit* imageToResize;
    QAbstractButton* browseImageToResize;
    QSpinBox* resizeAmount;
    QAbstractButton* resizeUnit; // its caption is the unit
    QAbstractButton* resize;
    QAbstractButton* loadImage;
    QAbstractButton* browseEmulatorFolder;
    QAbstractButton* attachDrive;
    QAbstractButton* disconnectDrive;
    QAbstractButton* loadCd;
    QAbstractButton* removeCd;
    QAbstractButton* logCommands; // the Debug box
};

} // namespace fendrel
