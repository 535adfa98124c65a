#pragma once

#include "win32/common/Fonts.h"
#include "win32/common/Pictures.h"

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fendrel::win32 {

// A place in design pixels (96 dots per inch) inside a window's client area.
struct DesignRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// How a control is drawn: by the system, or by us (owner-drawn).
enum class DrawnAs {
    System,
    FlatPicture,    // a picture button whose frame shows under the pointer, when pressed or focused
    RaisedPicture,  // a picture button with a frame always
    GreenCaption,   // a push button with a green bold caption (the "..." browse buttons)
    FittedPicture,  // a picture fitted into the control
    NaturalPicture, // a picture at its own size from the control's top-left corner, clipped
    Filled,         // a filled shape in the control's colour
};

struct ControlDesign {
    int id = 0;
    const char* className = "STATIC";
    DWORD style = 0;
    DWORD exStyle = 0;
    DesignRect place;
    std::string text;
    FontDesign font;
    std::string hint;    // the tooltip, once AddHints has run
    std::string picture; // for the controls drawn with a picture
    DrawnAs drawnAs = DrawnAs::System;
    COLORREF colour = 0;      // for Filled
    bool growsToText = false; // wider than its place when its text needs it, as labels and boxes do
};

// A window's controls: made from their designs, placed and given fonts for the window's DPI (again
// whenever it changes), with their tooltips, tab order and the drawing of the owner-drawn ones.
class ControlSet {
public:
    ControlSet(HWND parent, Pictures& pictures);
    ~ControlSet();
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;

    HWND Add(const ControlDesign& design);
    HWND operator[](int id) const;

    // Places the controls and sets their fonts for another DPI than the one they were made for.
    void ApplyDpi(UINT dpi);
    // Places the control again after its text changed, for the controls that grow to their text.
    void FitToText(int id);
    // Places the control at its design place for the DPI moved and grown by some pixels, as a
    // window smaller than designed keeps it at its edges.
    void PlaceAdjusted(int id, POINT moved, SIZE grown);
    // Gives the controls their tooltips; a window that is to show sooner does it once painted.
    void AddHints();
    // A new tooltip for a control.
    void SetHint(int id, const std::string& hint);
    UINT Dpi() const { return dpi_; }
    int Scale(int design) const { return MulDiv(design, static_cast<int>(dpi_), 96); }

    // Tab moves through these in this order; the first is on top of the others. Each control is a
    // group of its own for the arrow keys, but radio buttons next to one another share one.
    void SetTabOrder(std::initializer_list<int> ids);
    // What screen readers call the controls. Tab puts every control ahead of the labels, so no
    // label names one by its place: each is named here.
    void SetNames(std::initializer_list<std::pair<int, std::string>> names);

    // Draws an owner-drawn control; false when the item is none of ours.
    bool Draw(const DRAWITEMSTRUCT& item);

    // Paints what lies behind a control (the window's background picture, or its colour).
    void SetBackgroundPicture(const std::string& picture, DesignRect place);
    void PaintBackground(HDC dc, HWND control);
    // A brush that paints the window's background behind the control drawn with dc, or nullptr.
    HBRUSH BackgroundBrush(HDC dc, HWND control);

    Pictures& PictureStore() { return pictures_; }

private:
    struct Entry;
    static LRESULT CALLBACK OwnerDrawnProcedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    RECT PlaceOf(const ControlDesign& design, HFONT font, const std::string& text) const;
    void Place(Entry& entry, POINT moved = {}, SIZE grown = {});
    void AddHint(Entry& entry);
    HBITMAP BackgroundBitmap();

    HWND parent_;
    Pictures& pictures_;
    FontCache fonts_;
    UINT dpi_ = 96;
    HWND tooltip_ = nullptr;
    bool hintsAdded_ = false;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::string backgroundPicture_;
    DesignRect backgroundPlace_;
    HBITMAP background_ = nullptr; // the picture over the window colour, at the window's size
    HBRUSH backgroundBrush_ = nullptr;
};

} // namespace fendrel::win32
