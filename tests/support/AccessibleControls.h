#pragma once

#include <QAccessible>
#include <QString>

#include <span>
#include <vector>

class QWidget;

namespace fendrel::test {

// A control as a screen reader finds it in the window's accessible tree.
struct AccessibleControl {
    QString objectName;
    QAccessible::Role role;
    QString name;  // what the screen reader calls it
    QString label; // the text of the label it is labelled by, or empty
};

// Every control of the window that takes the keyboard focus, in the tree's order.
std::vector<AccessibleControl> FocusableControls(QWidget& window);

// The same control as the screen reader reads it.
AccessibleControl ReadAccessible(QWidget& control);

// Checks the controls found against the table: the same controls, each with the table's role,
// name and label; no two of them with one name; every name in words.
void ExpectNamedAsTable(const std::vector<AccessibleControl>& found, std::span<const AccessibleControl> table);

} // namespace fendrel::test
