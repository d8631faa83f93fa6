/*
 * Builds AccessibleReadings from Qt's accessibility interfaces for test assertions. readThrough
 * walks the tree depth first from the widget's interface. The walk skips invisible subtrees and
 * records only the named nodes, checking on the way that each child index round-trips. PrintTo
 * lets gtest print readings in failure messages.
 */
#include "views/qt/support/accessible_reading.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace zeruv::testing {

namespace {

void readInto(QAccessibleInterface& node, std::vector<AccessibleReading>& read)
{
    // An invisible node is skipped together with its whole subtree, even if children under it have
    // names.
    if (node.state().invisible) return;
    // Nodes without a name are not recorded, but their children are still walked.
    if (const auto name = node.text(QAccessible::Name); !name.isEmpty())
        read.push_back({node.role(), name, node.text(QAccessible::Description)});
    for (int index = 0; index < node.childCount(); ++index) {
        auto* child = node.child(index);
        if (child == nullptr) {
            ADD_FAILURE() << "child " << index << " of \"" << node.text(QAccessible::Name).toStdString()
                          << "\" has no interface";
            // A child without an interface fails the test but the walk goes on, so one failure
            // still shows the rest of the reading.
            continue;
        }
        EXPECT_EQ(node.indexOfChild(child), index) << child->text(QAccessible::Name).toStdString();
        readInto(*child, read);
    }
}

} // namespace

void PrintTo(const AccessibleReading& reading, std::ostream* out)
{
    *out << "{role " << reading.role << ", \"" << reading.name.toStdString() << "\"";
    if (!reading.description.isEmpty()) *out << ", \"" << reading.description.toStdString() << "\"";
    *out << "}";
}

AccessibleReading readingOf(QObject* object)
{
    auto* seen = QAccessible::queryAccessibleInterface(object);
    // Without an interface the result is the default reading: NoRole with empty texts.
    if (seen == nullptr) return {};
    return {seen->role(), seen->text(QAccessible::Name), seen->text(QAccessible::Description)};
}

std::vector<AccessibleReading> readThrough(QWidget& widget)
{
    std::vector<AccessibleReading> read;
    if (auto* root = QAccessible::queryAccessibleInterface(&widget)) readInto(*root, read);
    return read;
}

} // namespace zeruv::testing
