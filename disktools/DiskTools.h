#pragma once

#include "ConvertProgress.h"
#include "DebugLog.h"
#include "HostConventions.h"
#include "MachineSettings.h"
#include "JobWatch.h"
#include "UserDialogs.h"

#include <QObject>

#include <string>

class QAbstractButton;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace fendrel {

class TFrmCreateDSK;

// The main window's disk image tools and drive slots: Create Disk, convert, resize, Load Image,
// the drive and CD buttons and the base folder browse. Finds its controls on the main window by
// name; changes of the machine's paths and folder go through the settings, which the window shows.
class DiskTools : public QObject {
    Q_OBJECT

public:
    DiskTools(QWidget& mainWindow, MachineSettings& settings, UserDialogs& dialogs, DebugLog& debugLog,
              TFrmCreateDSK& createDisk, JobWatch& jobs, HostConventions host = HostConventions::Native());

public slots:
    void BtnConvert1Click();
    void BtnBrowseBase1Click();
    void BtnBrowseBase2Click();
    void SpeedButton8Click();
    void BtnBrowseResizeClick();
    void BtnSizeClick();
    void BtnResizeClick();
    void SpeedButton9Click();
    void BtnBrowseBaseClick();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();

private:
    void Connect(QWidget& mainWindow, const char* buttonName, void (DiskTools::*handler)());
    ProgramJob& StartJob(const CommandLine& command);
    void ReportOutcome(const JobOutcome& outcome, const std::string& doneMessage);

    MachineSettings& settings_;
    UserDialogs& dialogs_;
    DebugLog& debugLog_;
    TFrmCreateDSK& createDisk_;
    JobWatch& jobs_;
    HostConventions host_;

    QLineEdit* EdtImgInput;
    QLineEdit* EdtImgOutput;
    QLineEdit* EdtImageToResize;
    QSpinBox* SpinSize;
    QAbstractButton* BtnSize;
    QAbstractButton* ChkDebug;
    ConvertProgress convertProgress_;
};

} // namespace fendrel
