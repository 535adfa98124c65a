#pragma once

#include "flows/CreateDisk.h"
#include "flows/UserDialogs.h"
#include "jobs/DebugLog.h"
#include "jobs/JobWatch.h"
#include "win32/common/Window.h"

#include <string>

namespace fendrel::win32 {

// The Create Disk dialog: names a new image, picks its size and type. Made once and reused; the
// slider, the type, "Load" and the Create button's state carry over from one opening to the next.
class CreateDiskDialog : public Window, public CreateDiskView {
public:
    CreateDiskDialog(Pictures& pictures, HWND owner, UserDialogs& dialogs, DebugLog& debugLog, JobWatch& jobs);

    // Opens the dialog on the emulator folder and waits until it closes; the image it created to
    // be loaded, or an empty text.
    std::string Open(HWND owner, const std::string& emulatorFolder);

private:
    void OnCommand(int id, int code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowSize();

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
    bool open_ = false;
    bool waiting_ = false; // for qemu-img to end
};

} // namespace fendrel::win32
