/*
 * Checks that setAccessibleRole and setAccessibleInterface change how assistive tools read a
 * widget, as seen through readingOf.
 */
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "views/qt/accessible_role.h"
#include "views/qt/support/accessible_reading.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

// A custom interface reporting the Graphic role and a fixed name, passing every other text to the
// base class.
class NamedPicture final : public QAccessibleWidget {
public:
    explicit NamedPicture(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
    QString text(QAccessible::Text text) const override
    {
        return text == QAccessible::Name ? QStringLiteral("a picture") : QAccessibleWidget::text(text);
    }
};

TEST(AccessibleRoleTest, AssistiveToolsSeeAWidgetInTheRoleOrThroughTheInterfaceItWasGiven)
{
    QWidget plain;
    QWidget text;
    setAccessibleRole(text, QAccessible::StaticText);
    text.setAccessibleName(QStringLiteral("Hello"));
    text.setAccessibleDescription(QStringLiteral("A greeting"));
    QWidget picture;
    // The factory receives the widget and returns a new interface for it.
    setAccessibleInterface(picture, [](QWidget* widget) -> QAccessibleInterface* { return new NamedPicture(widget); });

    // A widget left alone reads as the Client role with an empty name.
    EXPECT_EQ(readingOf(&plain), (AccessibleReading{QAccessible::Client, QString()}));
    EXPECT_EQ(readingOf(&text),
              (AccessibleReading{QAccessible::StaticText, QStringLiteral("Hello"), QStringLiteral("A greeting")}));
    EXPECT_EQ(readingOf(&picture), (AccessibleReading{QAccessible::Graphic, QStringLiteral("a picture")}));
    // The installed interface wraps this very widget.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&picture)->object(), &picture);
}

} // namespace
} // namespace zeruv
