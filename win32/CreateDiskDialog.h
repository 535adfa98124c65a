#pragma once

#include "Window.h"

#include <string>

namespace fendrel::win32 {

// The Create Disk dialog: names a new image, picks its size and type. Made once and reused; the
// slider, the type, "Load" and the Create button's state carry over from one opening to the next.
class CreateDiskDialog : public Window {
public:
    CreateDiskDialog(Pictures& pictures, HWND owner);

    void ShowModal(HWND owner);

private:
    void OnCommand(int id, int code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowSize();
    void Close();

    bool open_ = false;
};

} // namespace fendrel::win32
