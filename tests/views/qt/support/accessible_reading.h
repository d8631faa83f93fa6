#pragma once

#include <ostream>
#include <vector>

#include <QAccessible>
#include <QString>

class QObject;
class QWidget;

namespace zeruv::testing {

// What assistive tools make of a widget: the role and name they read out, and its description.
struct AccessibleReading {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description{};

    bool operator==(const AccessibleReading&) const = default;
};

void PrintTo(const AccessibleReading& reading, std::ostream* out);

// The reading of `object`; a NoRole reading when Qt has no interface for it.
AccessibleReading readingOf(QObject* object);

// What a screen reader meets going through `widget` depth first, as its interfaces give their
// children: the parts that show and have a name. Fails the test where a part does not know the
// index of one of its children.
std::vector<AccessibleReading> readThrough(QWidget& widget);

} // namespace zeruv::testing
