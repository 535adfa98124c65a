#pragma once

#include <QComboBox>

namespace fendrel {

// A text too long for the list's box shows its start unless the user is at work in it: while the
// list has no focus, and when the focus arrives with the whole text selected (by Tab, or as the
// window opens). A box left to itself shows the end it last reached, where a path has its file
// name but a list's text its least telling part.
void ShowStartUnlessTyping(QComboBox& list);

// The drop-down made as wide as the list's longest entry, once the entries are in; never narrower
// than the box.
void FitDropDownToEntries(QComboBox& list);

} // namespace fendrel
