/*
 * Builds the About window once, in the constructor, and shows it modally as often as asked.
 * ShowModal sets open_ and runs the loop; OnCommand and OnMessage end it by clearing that flag.
 */
#include "win32/infowindows/AboutWindow.h"

#include "flows/AccessibleNames.h"
#include "win32/common/ModalLoop.h"
#include "win32/ids/ControlIds.h"

namespace fendrel::win32 {

namespace ids = controls::FrmAbout;

namespace {
// Larger than the window on purpose of layout: from -32, a width of 608 reaches 576, past the
// window's 481, so both sides are cut off.
constexpr DesignRect BannerPlace{-32, 0, 608, 296};
}

AboutWindow::AboutWindow(Pictures& pictures, HWND owner) : Window(pictures)
{
    Create({controls::AboutWindowClass,
            "About Fendrel",
            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
            WS_EX_DLGMODALFRAME,
            {481, 274},
            COLOR_WINDOW},
           owner);
    ControlSet& c = Controls();
    // The banner is the window's background, so the address and the OK ball stand on it.
    c.SetBackgroundPicture("about_banner", BannerPlace);
    c.Add({.id = ids::Image1,
           .style = SS_OWNERDRAW,
           .place = BannerPlace,
           .picture = "about_banner",
           .drawnAs = DrawnAs::NaturalPicture});
    c.Add({.id = ids::Label2,
           .style = SS_CENTER | SS_NOPREFIX,
           .place = {192, 168, 109, 15},
           .text = WebAddress,
           .font = {Face::BoldSans, 11}});
    c.Add({.id = ids::SpeedButton1,
           .className = "BUTTON",
           .style = BS_OWNERDRAW,
           .place = {208, 200, 74, 72},
           .picture = "ok_ball",
           .drawnAs = DrawnAs::FlatPicture});
    // The banner overlaps the label and the ball, so it goes beneath them; the flags make the zero
    // position and size ignored.
    SetWindowPos(Control(ids::Image1), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    c.SetTabOrder({ids::SpeedButton1});
    c.SetNames({{ids::SpeedButton1, AccessibleNames::FrmAbout::SpeedButton1}});
    c.AddHints();
    FitToDpi();
}

void AboutWindow::ShowModal(HWND owner)
{
    CentreOnDesktop();
    open_ = true;
    RunModal(Handle(), owner, Control(ids::SpeedButton1), open_);
}

void AboutWindow::OnCommand(int id, int code)
{
    if ((id == ids::SpeedButton1 && code == BN_CLICKED) || id == IDCANCEL)
        open_ = false;
}

LRESULT AboutWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Not passed on, since the default handling of WM_CLOSE destroys the window, which a later
    // ShowModal still needs.
    if (message == WM_CLOSE) {
        open_ = false;
        return 0;
    }
    return Window::OnMessage(message, wParam, lParam);
}

// The label is painted with the background's brush, so the banner shows behind its text.
HBRUSH AboutWindow::OnControlColour(HDC dc, HWND control, int id)
{
    return id == ids::Label2 ? Controls().BackgroundBrush(dc, control) : nullptr;
}

} // namespace fendrel::win32
