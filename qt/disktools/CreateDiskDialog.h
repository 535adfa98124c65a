#pragma once

#include "flows/CreateDisk.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace fendrel {

// The Create Disk dialog, whose rules are CreateDisk's. Created once and reused; slider, type,
// "Load" and the Create button's state carry over openings.
class CreateDiskDialog : public QDialog, private CreateDiskView {
    Q_OBJECT

public:
    CreateDiskDialog(UserDialogs& dialogs, DebugLog& debugLog, JobWatch& jobs,
                     HostConventions host = HostConventions::Native(), QWidget* parent = nullptr);

    // The folder whose qemu-img the next opening uses; handed over before each opening.
    void SetEmulatorFolder(const std::string& folder) { flow_.SetEmulatorFolder(folder); }

    // After an opening: the created image's path when "Load" is ticked, unticking "Load";
    // an empty text when this opening created no image or "Load" is not ticked.
    std::string TakeImageToLoad() { return flow_.TakeImageToLoad(); }

public slots:
    void SizeChanged(int position);
    void BrowseClicked();
    void TypeChanged(const QString& type);
    void CreateClicked();
    void CancelClicked();
    void reject() override; // refused while qemu-img runs

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Prepare();
    void BuildControls();

    std::string ImagePath() const override;
    void SetImagePath(const std::string& path) override;
    std::string SizeMegabytes() const override;
    std::string ImageType() const override;
    bool LoadsCreatedImage() const override;
    void SetLoadsCreatedImage(bool loads) override;
    void EnableCreate() override;
    JobOutcome AwaitEnd(ProgramJob& job) override;
    void Close(bool created) override;

    CreateDisk flow_;
    bool waiting_ = false; // for qemu-img to end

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
