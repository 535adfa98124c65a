#pragma once

#include <QComboBox>

namespace fendrel {

// Editable, and every keystroke stands as typed: never completed to an entry, never added to the
// list. A text too long for the box shows its start unless the user is at work in it: while the
// list has no focus, and when the focus arrives with the whole text selected (by Tab, or as the
// window opens). A box left to itself shows the end it last reached, where a path has its file
// name but a list's text its least telling part.
void EditAsTyped(QComboBox& list);

// A list whose drop-down is as wide as its longest entry, never narrower than its box. The entries
// are measured as the drop-down opens, not while the window is made.
class FittingList : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override;
};

} // namespace fendrel
