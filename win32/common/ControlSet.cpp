/*
 * Builds a window's child controls from design records, keeps them placed and in fonts for the
 * window's DPI, and paints the owner-drawn ones. Add makes a control and files an Entry; later
 * calls find entries by id or handle and compute places afresh from the stored design, so rounding
 * never builds up over DPI changes. OwnerDrawnProcedure notes in the Entry whether the pointer is
 * over a button, and Draw reads that note. The background bitmap and brush are made on first need
 * and dropped by ApplyDpi. SetTabOrder and SetNames look controls up by id, so they come after
 * Add.
 */
#include "win32/common/ControlSet.h"

#include "win32/common/AccessibleControl.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>

namespace fendrel::win32 {

// Held through unique_ptr, so its address stays the same while the vector grows. The subclass of
// picture and green-caption buttons keeps that address, so an Entry must live as long as its
// button can receive mouse messages.
struct ControlSet::Entry {
    ControlDesign design;
    HWND handle = nullptr;
    bool hot = false;    // under the pointer
    bool hinted = false; // has its tooltip
};

namespace {

constexpr int PictureFrame = 4; // design pixels between a picture button's edge and its picture
constexpr int BoxAndGap = 20;   // a check box's box and the gap to its caption, in design pixels

// The width of a text in the font; faces differ from system to system. A memory DC measures as
// the control's would, without asking the display for one.
int TextWidth(HFONT font, const std::string& text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    DeleteDC(dc);
    return extent.cx + 2;
}

std::string WindowText(HWND control)
{
    // Room for 255 characters and the closing null.
    char text[256] = {};
    GetWindowTextA(control, text, sizeof text);
    return text;
}

// Left and top of a client rectangle are zero, so callers take right and bottom as its width and
// height.
RECT ClientRect(HWND window)
{
    RECT area{};
    GetClientRect(window, &area);
    return area;
}

// Where the control's client area starts in its parent's.
POINT OriginInParent(HWND control)
{
    POINT origin{0, 0};
    MapWindowPoints(control, GetParent(control), &origin, 1);
    return origin;
}

// Pressed wins over hot. Without a theme the classic frame is drawn, which has no look of its own
// for hot.
void DrawButtonFace(HWND button, HDC dc, const RECT& area, bool pressed, bool hot)
{
    if (HTHEME theme = IsAppThemed() ? OpenThemeData(button, L"BUTTON") : nullptr) {
        const int state = pressed ? PBS_PRESSED : hot ? PBS_HOT : PBS_NORMAL;
        RECT face = area;
        // A themed face can be transparent at its corners, so what lies behind the button goes in
        // first.
        DrawThemeParentBackground(button, dc, &face);
        DrawThemeBackground(theme, dc, BP_PUSHBUTTON, state, &face, nullptr);
        CloseThemeData(theme);
        return;
    }
    RECT face = area;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
}

// A multi-line edit wants every key, and on Esc asks its window to close, as the close box does:
// this one leaves Esc to the window's keys, which make it Cancel.
LRESULT CALLBACK LeaveEscapeToWindow(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_GETDLGCODE) {
        // lParam is null when the dialog code is asked for in general, not for one key; the answer
        // then passes through unchanged.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        const LRESULT wanted = DefSubclassProc(edit, message, wParam, lParam);
        // With the want-all-keys bit cleared for this one key, the dialog handling turns Esc into
        // IDCANCEL instead of giving it to the edit.
        return key && key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE ? wanted & ~DLGC_WANTALLKEYS : wanted;
    }
    // A subclass has to be taken off before its window is gone; the message still goes on to the
    // procedures below.
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(edit, LeaveEscapeToWindow, 0);
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

// Keeps a reference to the pictures, which must outlive the set. Without a parent the DPI is 96,
// at which Scale returns design pixels unchanged.
ControlSet::ControlSet(HWND parent, Pictures& pictures)
    : parent_(parent),
      pictures_(pictures),
      dpi_(parent ? GetDpiForWindow(parent) : 96)
{
}

// Deletes just the GDI objects made here. The controls are children of the parent and the tooltip
// is owned by it, so the system destroys them with that window; the font cache frees its own
// fonts.
ControlSet::~ControlSet()
{
    if (background_)
        DeleteObject(background_);
    if (backgroundBrush_)
        DeleteObject(backgroundBrush_);
}

HWND ControlSet::Add(const ControlDesign& design)
{
    auto entry = std::make_unique<Entry>();
    entry->design = design;
    // A picture button's text is never drawn: it is its hint, for whatever reads the window's texts.
    const std::string& text =
        design.drawnAs == DrawnAs::FlatPicture || design.drawnAs == DrawnAs::RaisedPicture ? design.hint : design.text;
    // Made at its place for the window's DPI: placing every control again costs as much as making it.
    HFONT font = fonts_.Get(design.font, dpi_);
    const RECT place = PlaceOf(design, font, design.text);
    entry->handle = CreateWindowExA(
        design.exStyle, design.className, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | design.style,
        place.left, place.top, place.right - place.left, place.bottom - place.top, parent_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(design.id)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(entry->handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // These are the looks that Draw changes under the pointer or that must take quick clicks one
    // by one, so they need the mouse messages.
    if (design.drawnAs == DrawnAs::FlatPicture || design.drawnAs == DrawnAs::RaisedPicture ||
        design.drawnAs == DrawnAs::GreenCaption)
        SetWindowSubclass(entry->handle, OwnerDrawnProcedure, 0, reinterpret_cast<DWORD_PTR>(entry.get()));
    if (lstrcmpiA(design.className, "EDIT") == 0 && (design.style & ES_MULTILINE))
        SetWindowSubclass(entry->handle, LeaveEscapeToWindow, 0, 0);
    // The move leaves the local pointer null, so the handle is read back from the vector.
    entries_.push_back(std::move(entry));
    return entries_.back()->handle;
}

// Null when the parent has no child with this id.
HWND ControlSet::operator[](int id) const { return GetDlgItem(parent_, id); }

// Turns a design place into parent pixels, reading the current DPI, for which the font must have
// been made too. A growing control never gets narrower than its design. At 144 DPI a check box
// designed 80 wide scales to 120; if TextWidth gives 120 for its caption, the 30 for box and gap
// make it 150 wide.
RECT ControlSet::PlaceOf(const ControlDesign& design, HFONT font, const std::string& text) const
{
    const DesignRect& place = design.place;
    int width = Scale(place.width);
    if (design.growsToText)
        width =
            std::max(width, TextWidth(font, text) + (design.className == std::string("BUTTON") ? Scale(BoxAndGap) : 0));
    return {Scale(place.x), Scale(place.y), Scale(place.x) + width, Scale(place.y) + Scale(place.height)};
}

// The offsets are device pixels added after scaling: x 10 at 144 DPI becomes 15, and a move of -5
// puts it at 10. They aren't stored, so a later Place without them, from FitToText or ApplyDpi,
// returns the control to its design place.
void ControlSet::Place(Entry& entry, POINT moved, SIZE grown)
{
    HFONT font = fonts_.Get(entry.design.font, dpi_);
    const RECT place = PlaceOf(entry.design, font, WindowText(entry.handle));
    SetWindowPos(entry.handle, nullptr, place.left + moved.x, place.top + moved.y, place.right - place.left + grown.cx,
                 place.bottom - place.top + grown.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(entry.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void ControlSet::FitToText(int id)
{
    for (const auto& entry : entries_)
        if (entry->design.id == id)
            Place(*entry);
}

void ControlSet::PlaceAdjusted(int id, POINT moved, SIZE grown)
{
    for (const auto& entry : entries_)
        if (entry->design.id == id)
            Place(*entry, moved, grown);
}

// One tooltip window serves the whole set and is made with the first hint, so a window without
// hints has none.
void ControlSet::AddHint(Entry& entry)
{
    if (!tooltip_) {
        tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent_, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
        // Long hints wrap.
        SendMessageA(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(360));
        SendMessageA(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(FontDesign{}, dpi_)), FALSE);
    }
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    // The tool is named by its window handle, and the tooltip subclasses that control to see the
    // mouse itself, so the parent need not relay messages.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = parent_;
    tool.uId = reinterpret_cast<UINT_PTR>(entry.handle);
    tool.lpszText = const_cast<char*>(entry.design.hint.c_str());
    SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    entry.hinted = true;
}

// Can run again: entries already hinted are skipped, so controls added since the last run get
// theirs.
void ControlSet::AddHints()
{
    hintsAdded_ = true;
    for (const auto& entry : entries_)
        if (!entry->design.hint.empty() && !entry->hinted)
            AddHint(*entry);
}

// Before AddHints has run, this just stores the text for it to pick up. Afterwards it updates the
// tool, or adds one for a control that had no hint until now.
void ControlSet::SetHint(int id, const std::string& hint)
{
    for (const auto& entry : entries_) {
        if (entry->design.id != id)
            continue;
        entry->design.hint = hint;
        if (entry->hinted) {
            TOOLINFOA tool{};
            tool.cbSize = sizeof tool;
            // The parent and control handles together identify the tool, so they must match what
            // AddHint registered.
            tool.hwnd = parent_;
            tool.uId = reinterpret_cast<UINT_PTR>(entry->handle);
            tool.lpszText = const_cast<char*>(entry->design.hint.c_str());
            SendMessageA(tooltip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
        } else if (hintsAdded_ && !hint.empty()) {
            AddHint(*entry);
        }
    }
}

void ControlSet::ApplyDpi(UINT dpi)
{
    if (dpi == dpi_)
        return; // made for it
    // Set before anything is placed, since Scale and the font lookups below read it.
    dpi_ = dpi;
    // Made for the old size and DPI; a null handle makes BackgroundBitmap build it again at the
    // next paint.
    if (background_) {
        DeleteObject(background_);
        background_ = nullptr;
    }
    if (backgroundBrush_) {
        DeleteObject(backgroundBrush_);
        backgroundBrush_ = nullptr;
    }
    // The first font asked for at the new DPI makes the cache delete the old ones, which the other
    // controls still hold. Each control therefore has to be placed here, to be handed a live font;
    // the tooltip gets its own below.
    for (const auto& entry : entries_)
        Place(*entry);
    if (tooltip_) {
        SendMessageA(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(360));
        SendMessageA(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(FontDesign{}, dpi_)), FALSE);
    }
    InvalidateRect(parent_, nullptr, TRUE);
}

// A group is what the arrow keys move in: only radio buttons have other controls to move to.
void ControlSet::SetTabOrder(std::initializer_list<int> ids)
{
    // Starts with each control as its own group; the loop over the ids then joins neighbouring
    // radio buttons. For an edit, radio A, radio B and a button, only B loses WS_GROUP, so the
    // arrow keys move between A and B alone.
    for (const auto& entry : entries_)
        SetWindowLongPtrA(entry->handle, GWL_STYLE, GetWindowLongPtrA(entry->handle, GWL_STYLE) | WS_GROUP);
    // The button type is a number in the low bits, not a set of flags, so it is masked and
    // compared whole: BS_OWNERDRAW (11) contains all the bits of BS_AUTORADIOBUTTON (9).
    const auto isRadio = [this](int id) {
        for (const auto& entry : entries_)
            if (entry->design.id == id)
                return lstrcmpiA(entry->design.className, "BUTTON") == 0 &&
                       (entry->design.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
        return false;
    };
    // The dialog keys follow the z-order, so each control goes directly below the previous one,
    // and controls not listed end up behind. Each id must name an existing control: a null handle
    // would act as HWND_TOP for the next one.
    HWND previous = HWND_TOP;
    bool afterRadio = false;
    for (const int id : ids) {
        HWND control = (*this)[id];
        const bool radio = isRadio(id);
        LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
        // Of radio buttons, the ticked one is the tab stop: a tick moves it there by itself.
        if (!radio || SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
            style |= WS_TABSTOP;
        if (radio && afterRadio)
            style &= ~WS_GROUP;
        SetWindowLongPtrA(control, GWL_STYLE, style);
        SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control;
        afterRadio = radio;
    }
}

void ControlSet::SetNames(std::initializer_list<std::pair<int, std::string>> names)
{
    for (const auto& [id, name] : names)
        SetAccessibleName((*this)[id], name);
}

// Finds the entry by window handle, not id. A control drawn by the system also gives false, which
// leaves the item to the caller.
bool ControlSet::Draw(const DRAWITEMSTRUCT& item)
{
    Entry* entry = nullptr;
    for (const auto& candidate : entries_)
        if (candidate->handle == item.hwndItem)
            entry = candidate.get();
    if (!entry)
        return false;

    HDC dc = item.hDC;
    RECT area = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool focused = item.itemState & ODS_FOCUS;
    switch (entry->design.drawnAs) {
    case DrawnAs::FlatPicture:
    case DrawnAs::RaisedPicture: {
        PaintBackground(dc, item.hwndItem);
        // The edges are drawn without BF_ADJUST, so area stays the full button and the picture
        // doesn't shift as the frame comes and goes.
        if (pressed)
            DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT);
        else if (entry->design.drawnAs == DrawnAs::RaisedPicture)
            DrawEdge(dc, &area, EDGE_RAISED, BF_RECT);
        else if (entry->hot || focused)
            DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
        // The frame's width is kept free on each side even when no edge shows. At 96 DPI a 40 by
        // 30 button offers 32 by 22; a picture 22 wide starts at (40 - 22) / 2 = 9, or at 10 while
        // pressed.
        const int frame = Scale(PictureFrame);
        const Picture picture = pictures_.Fitted(
            entry->design.picture, {area.right - area.left - 2 * frame, area.bottom - area.top - 2 * frame});
        const int shift = pressed ? 1 : 0;
        Pictures::Draw(dc, picture, (area.right + area.left - picture.size.cx) / 2 + shift,
                       (area.bottom + area.top - picture.size.cy) / 2 + shift);
        if (focused) {
            RECT focus = area;
            InflateRect(&focus, -Scale(2), -Scale(2));
            DrawFocusRect(dc, &focus);
        }
        return true;
    }
    case DrawnAs::GreenCaption: {
        DrawButtonFace(item.hwndItem, dc, area, pressed, entry->hot);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 128, 0));
        HGDIOBJ old = SelectObject(dc, fonts_.Get(entry->design.font, dpi_));
        RECT text = area;
        OffsetRect(&text, pressed ? 1 : 0, pressed ? 1 : 0);
        // Draws the design's text, not the window's, and with DT_NOPREFIX an ampersand appears as
        // itself.
        DrawTextA(dc, entry->design.text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
        if (focused) {
            RECT focus = area;
            InflateRect(&focus, -Scale(3), -Scale(3));
            DrawFocusRect(dc, &focus);
        }
        return true;
    }
    case DrawnAs::FittedPicture: {
        PaintBackground(dc, item.hwndItem);
        const Picture picture =
            pictures_.Fitted(entry->design.picture, {area.right - area.left, area.bottom - area.top});
        Pictures::Draw(dc, picture, (area.right + area.left - picture.size.cx) / 2,
                       (area.bottom + area.top - picture.size.cy) / 2);
        return true;
    }
    case DrawnAs::NaturalPicture: {
        PaintBackground(dc, item.hwndItem);
        // If this is also the window's background picture, the background just copied already
        // holds it, so it isn't drawn a second time.
        if (backgroundPicture_ != entry->design.picture)
            Pictures::Draw(dc, pictures_.Natural(entry->design.picture, dpi_), 0, 0);
        return true;
    }
    case DrawnAs::Filled: {
        HBRUSH brush = CreateSolidBrush(entry->design.colour);
        FillRect(dc, &area, brush);
        DeleteObject(brush);
        return true;
    }
    case DrawnAs::System: break;
    }
    return false;
}

// Only stores the choice. A bitmap already made stays in use until ApplyDpi drops it, so this
// belongs before the first paint.
void ControlSet::SetBackgroundPicture(const std::string& picture, DesignRect place)
{
    backgroundPicture_ = picture;
    backgroundPlace_ = place;
}

// The window's colour with its background picture over it, at the window's size and DPI.
HBITMAP ControlSet::BackgroundBitmap()
{
    if (background_ || backgroundPicture_.empty())
        return background_;
    const RECT area = ClientRect(parent_);
    HDC screen = GetDC(nullptr);
    // Made compatible with the screen: a new memory DC holds a monochrome bitmap, and one
    // compatible with it would have no colours.
    background_ = CreateCompatibleBitmap(screen, area.right, area.bottom);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, background_);
    // A class may hold a brush handle or a system colour plus one; FillRect takes both.
    FillRect(dc, &area, reinterpret_cast<HBRUSH>(GetClassLongPtrA(parent_, GCLP_HBRBACKGROUND)));
    Pictures::Draw(dc, pictures_.Natural(backgroundPicture_, dpi_), Scale(backgroundPlace_.x),
                   Scale(backgroundPlace_.y));
    // A bitmap can be selected into one DC at a time, so it is released here for PaintBackground
    // to select.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return background_;
}

void ControlSet::PaintBackground(HDC dc, HWND control)
{
    const RECT area = ClientRect(control);
    // The window itself starts at its own origin; mapping it would give its place in its own
    // parent instead.
    const POINT origin = control == parent_ ? POINT{0, 0} : OriginInParent(control);
    if (HBITMAP background = BackgroundBitmap()) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, background);
        // Copies the piece the control covers: one whose client area starts at (30, 40) takes the
        // pixels from (30, 40) on.
        BitBlt(dc, 0, 0, area.right, area.bottom, source, origin.x, origin.y, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
        return;
    }
    FillRect(dc, &area, reinterpret_cast<HBRUSH>(GetClassLongPtrA(parent_, GCLP_HBRBACKGROUND)));
}

// For colouring system-drawn controls. The brush stays the set's and must not be deleted by the
// caller; without a background picture the result is nullptr and dc is left untouched.
HBRUSH ControlSet::BackgroundBrush(HDC dc, HWND control)
{
    HBITMAP background = BackgroundBitmap();
    if (!background)
        return nullptr;
    if (!backgroundBrush_)
        backgroundBrush_ = CreatePatternBrush(background);
    const POINT origin = OriginInParent(control);
    // Shifts the pattern so that it lines up with the window: for a control at (30, 40) the origin
    // becomes (-30, -40), which brings pattern pixel (30, 40) to the control's corner.
    SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
    SetBkMode(dc, TRANSPARENT);
    return backgroundBrush_;
}

// Keeps the Entry's hot flag in step with the pointer and repaints on each change. The last
// argument is the Entry that Add attached.
LRESULT CALLBACK ControlSet::OwnerDrawnProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR data)
{
    auto* entry = reinterpret_cast<Entry*>(data);
    switch (message) {
    case WM_MOUSEMOVE:
        // Tracking ends with each WM_MOUSELEAVE, so it is asked for again on the first move after
        // one; the flag keeps further moves from repainting the button.
        if (!entry->hot) {
            entry->hot = true;
            TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, 0};
            TrackMouseEvent(&leave);
            InvalidateRect(button, nullptr, FALSE);
        }
        break;
    case WM_MOUSELEAVE:
        entry->hot = false;
        InvalidateRect(button, nullptr, FALSE);
        break;
    case WM_LBUTTONDBLCLK:
        // A quick second click is a click, not a double click that owner-drawn buttons keep apart.
        return DefSubclassProc(button, WM_LBUTTONDOWN, wParam, lParam);
    case WM_NCDESTROY: RemoveWindowSubclass(button, OwnerDrawnProcedure, 0); break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

} // namespace fendrel::win32
