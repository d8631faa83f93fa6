/*
 * Checks that a widget given a ReadingOrderAccessible reports its accessible children in the order
 * its provider lists them, then its other direct children, and never a separate window. Screen
 * installs a factory that builds that interface with a provider naming button, caption and photo.
 * The test walks childCount and child, and checks that indexOfChild gives each index back. It then
 * checks that one index past the end gives null and that the window has no index.
 */
#include <vector>

#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include "views/qt/accessible_role.h"
#include "views/qt/reading_order_accessible.h"

namespace zeruv {
namespace {

// Stacked bottom to top: a photo, a caption in a box, a button over the photo, and a window of
// its own that is no part of it.
class Screen final : public QWidget {
public:
    Screen()
    {
        photo->setAccessibleName(QStringLiteral("photo"));
        caption->setAccessibleName(QStringLiteral("caption"));
        button->setAccessibleName(QStringLiteral("button"));
        other->setAccessibleName(QStringLiteral("other"));
        // The factory gets the plain QWidget, so it casts back to Screen; the provider lambda
        // reads the members each time it is called.
        setAccessibleInterface(*this, [](QWidget* widget) -> QAccessibleInterface* {
            const auto* screen = static_cast<const Screen*>(widget);
            return new ReadingOrderAccessible(*widget, QAccessible::Client, [screen] {
                return std::vector<QWidget*>{screen->button, screen->caption, screen->photo};
            });
        });
    }

    QLabel* photo = new QLabel(this);
    QWidget* box = new QWidget(this);
    QLabel* caption = new QLabel(box);
    QLabel* other = new QLabel(this);
    QLabel* button = new QLabel(this);
    QWidget* window = new QWidget(this, Qt::Window);
};

TEST(ReadingOrderAccessibleTest, ChildrenComeInTheGivenOrderThenTheOthersButNoWindows)
{
    Screen screen;
    auto* seen = QAccessible::queryAccessibleInterface(&screen);
    ASSERT_NE(seen, nullptr);

    std::vector<QObject*> children;
    for (int index = 0; index < seen->childCount(); ++index) {
        auto* child = seen->child(index);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(seen->indexOfChild(child), index);
        children.push_back(child->object());
    }

    // The caption sits inside box, so the test expects box in the caption's place; other is the
    // one direct child the provider leaves out, so it comes last; window is left out.
    EXPECT_EQ(children, (std::vector<QObject*>{screen.button, screen.box, screen.photo, screen.other}));
    EXPECT_EQ(seen->child(static_cast<int>(children.size())), nullptr);
    EXPECT_EQ(seen->indexOfChild(QAccessible::queryAccessibleInterface(screen.window)), -1);
}

} // namespace
} // namespace zeruv
