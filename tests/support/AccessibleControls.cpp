/*
 * Reads the accessible tree Qt builds for a window into plain values and compares these with a
 * table of expected controls. FocusableControls walks the whole window and ReadAccessible takes
 * one widget, but both describe a control through Read, so their results can be compared field by
 * field. ExpectNamedAsTable works on the copied values alone and needs no live window.
 */
#include "tests/support/AccessibleControls.h"

#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace fendrel::test {

namespace {

AccessibleControl Read(QAccessibleInterface& control)
{
    QString label;
    // With several labels the last one wins; with none the text stays empty.
    for (const auto& [labelling, relation] : control.relations(QAccessible::Label))
        label = labelling->text(QAccessible::Name);
    // A list's name on Linux is its current text, as the toolkits there give it; a screen reader
    // names the list by the label it is labelled by.
    const bool namedByLabel = control.role() == QAccessible::ComboBox && !label.isEmpty();
    return {control.object()->objectName(), control.role(), namedByLabel ? label : control.text(QAccessible::Name),
            label};
}

// Goes depth first and does not descend into a focusable node, so the parts inside such a control
// are not listed on their own. The node it starts from is not listed either.
void CollectFocusable(QAccessibleInterface& node, std::vector<AccessibleControl>& found)
{
    for (int i = 0; i < node.childCount(); ++i) {
        QAccessibleInterface* child = node.child(i);
        if (!child)
            continue;
        if (child->state().focusable)
            found.push_back(Read(*child));
        else
            CollectFocusable(*child, found);
    }
}

} // namespace

std::vector<AccessibleControl> FocusableControls(QWidget& window)
{
    std::vector<AccessibleControl> found;
    CollectFocusable(*QAccessible::queryAccessibleInterface(&window), found);
    return found;
}

AccessibleControl ReadAccessible(QWidget& control) { return Read(*QAccessible::queryAccessibleInterface(&control)); }

void ExpectNamedAsTable(const std::vector<AccessibleControl>& found, std::span<const AccessibleControl> table)
{
    for (const AccessibleControl& expected : table) {
        SCOPED_TRACE(expected.objectName.toStdString());
        const auto control = std::ranges::find(found, expected.objectName, &AccessibleControl::objectName);
        // ASSERT_NE leaves the function, so after the first control not found neither the
        // remaining rows nor the checks below run.
        ASSERT_NE(control, found.end()) << "not focusable";
        EXPECT_EQ(control->role, expected.role);
        EXPECT_EQ(control->name.toStdString(), expected.name.toStdString());
        EXPECT_EQ(control->label.toStdString(), expected.label.toStdString());
    }
    // The other direction: a control the table does not know fails here, as does a repeated name.
    std::set<QString> names;
    // Two ASCII letters in a row count as a word: "OK" passes, "X" or "..." does not.
    const QRegularExpression word("[A-Za-z]{2,}");
    for (const AccessibleControl& control : found) {
        SCOPED_TRACE(control.objectName.toStdString());
        EXPECT_NE(std::ranges::find(table, control.objectName, &AccessibleControl::objectName), table.end())
            << "focusable, but not in the table";
        EXPECT_TRUE(names.insert(control.name).second) << "a second control named " << control.name.toStdString();
        EXPECT_TRUE(word.match(control.name).hasMatch()) << "named " << control.name.toStdString();
    }
}

} // namespace fendrel::test
