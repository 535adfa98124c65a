#pragma once

#include <QComboBox>

namespace fendrel {

// While the list has no focus, a text too long for the box shows its start (a box shows the end
// of a text it is given, where a path has its file name).
void ShowStartWithoutFocus(QComboBox& list);

// The drop-down made as wide as the list's longest entry, once the entries are in; never narrower
// than the box.
void FitDropDownToEntries(QComboBox& list);

} // namespace fendrel
