/*
 * Describes each kind of control as a ControlDesign value, so that the windows state just what
 * differs: ID, place, text and sometimes font. No window is made here; the caller may still change
 * the design before handing it to ControlSet::Add. Fields a builder does not set keep
 * ControlDesign's defaults. The kinds with SS_ styles leave out the class name too, and so depend
 * on the default being a class that knows those styles.
 */
#pragma once

#include "win32/common/ControlSet.h"

#include <commctrl.h>

// The kinds of control the windows are made of, with the looks they were designed with.
namespace fendrel::win32::kinds {

inline constexpr FontDesign LabelFont{Face::BoldSerif, 16};

// SS_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
inline ControlDesign Label(int id, const char* text, DesignRect place, FontDesign font = LabelFont)
{
    return {.id = id,
            .style = SS_NOPREFIX | SS_LEFTNOWORDWRAP,
            .place = place,
            .text = text,
            .font = font,
            .growsToText = true};
}

// The user can still focus the field, select its text and copy it, but not edit it.
inline ControlDesign ReadOnlyField(int id, DesignRect place, FontDesign font = {})
{
    return {.id = id,
            .className = "EDIT",
            .style = ES_READONLY | ES_AUTOHSCROLL,
            .exStyle = WS_EX_CLIENTEDGE,
            .place = place,
            .font = font};
}

// An editable drop-down list: the user picks an entry or types any text.
inline ControlDesign List(int id, DesignRect place)
{
    return {.id = id, .className = "COMBOBOX", .style = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, .place = place};
}

inline ControlDesign Button(int id, const char* caption, DesignRect place, FontDesign font = {})
{
    return {.id = id, .className = "BUTTON", .style = BS_PUSHBUTTON, .place = place, .text = caption, .font = font};
}

// The green "..." that opens a file or folder dialog.
inline ControlDesign BrowseButton(int id, DesignRect place)
{
    return {.id = id,
            .className = "BUTTON",
            .style = BS_OWNERDRAW,
            .place = place,
            .text = "...",
            .font = {Face::BoldSans, 15},
            .drawnAs = DrawnAs::GreenCaption};
}

inline ControlDesign CheckBox(int id, const char* caption, DesignRect place, FontDesign font = {})
{
    // BS_AUTOCHECKBOX flips its own mark when clicked, so the handler reads the new state and need
    // not set it.
    return {.id = id,
            .className = "BUTTON",
            .style = BS_AUTOCHECKBOX,
            .place = place,
            .text = caption,
            .font = font,
            .growsToText = true};
}

// The machine switches: the caption left of the box, in a narrow display face.
inline ControlDesign Switch(int id, const char* caption, DesignRect place)
{
    // BS_LEFTTEXT puts the box on the right, and BS_RIGHT moves the caption up against it. The
    // width stays fixed so that boxes line up: switches at 496 with width 81 and at 498 with width
    // 79 both end at 577.
    return {.id = id,
            .className = "BUTTON",
            .style = BS_AUTOCHECKBOX | BS_LEFTTEXT | BS_RIGHT,
            .place = place,
            .text = caption,
            .font = {Face::Condensed, 12}};
}

// Checking one clears the others of its group by itself.
inline ControlDesign RadioButton(int id, const char* caption, DesignRect place)
{
    return {.id = id, .className = "BUTTON", .style = BS_AUTORADIOBUTTON, .place = place, .text = caption};
}

inline ControlDesign PictureButton(int id, DesignRect place, const char* picture, const char* hint,
                                   DrawnAs look = DrawnAs::FlatPicture)
{
    // No text is set, so a screen reader needs a name given separately.
    return {.id = id,
            .className = "BUTTON",
            .style = BS_OWNERDRAW,
            .place = place,
            .hint = hint,
            .picture = picture,
            .drawnAs = look};
}

// A picture that reports clicks.
inline ControlDesign Picture(int id, DesignRect place, const char* picture)
{
    // Without SS_NOTIFY a static control sends its parent no clicks.
    return {.id = id,
            .style = SS_OWNERDRAW | SS_NOTIFY,
            .place = place,
            .picture = picture,
            .drawnAs = DrawnAs::FittedPicture};
}

inline ControlDesign FilledBar(int id, DesignRect place, COLORREF colour)
{
    // Has no SS_NOTIFY, so it is decoration and does not report clicks.
    return {.id = id, .style = SS_OWNERDRAW, .place = place, .drawnAs = DrawnAs::Filled, .colour = colour};
}

} // namespace fendrel::win32::kinds
