#pragma once

#include "DebugLog.h"
#include "HostConventions.h"
#include "JobWatch.h"
#include "UserDialogs.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace fendrel {

// The Create Disk dialog: names a new image, picks its size and type and has qemu-img create it.
// Created once and reused; slider, type, "Load" and the Create button's state carry over openings.
class TFrmCreateDSK : public QDialog {
    Q_OBJECT

public:
    TFrmCreateDSK(UserDialogs& dialogs, DebugLog& debugLog, JobWatch& jobs,
                  HostConventions host = HostConventions::Native(), QWidget* parent = nullptr);

    // The folder whose qemu-img the next opening uses; handed over before each opening.
    void SetEmulatorFolder(const std::string& folder);

    // After an opening: the created image's path when "Load" is ticked, unticking "Load";
    // an empty text when this opening created no image or "Load" is not ticked.
    std::string TakeImageToLoad();

public slots:
    void TrackBar1Change(int position);
    void Button3Click();
    void CboTypeChange(const QString& type);
    void CmdCreateClick();
    void Button1Click();
    void reject() override; // refused while qemu-img runs

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void BuildControls();
    JobOutcome AwaitEnd(ProgramJob& job);

    UserDialogs& dialogs_;
    DebugLog& debugLog_;
    JobWatch& jobs_;
    HostConventions host_;
    std::string emulatorFolder_;
    std::string chosenName_;  // the save dialog's file name after the last browse
    bool created_ = false;    // qemu-img made the image at this opening
    bool waiting_ = false;    // for qemu-img to end

    QLineEdit* EdtDSK = nullptr;
    QPushButton* Button3 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* lblSize = nullptr;
    QComboBox* CboType = nullptr;
    QCheckBox* ChkUse = nullptr;
    QPushButton* CmdCreate = nullptr;
    QPushButton* Button1 = nullptr;
};

} // namespace fendrel
