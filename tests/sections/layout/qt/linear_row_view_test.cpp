/*
 * Tests LinearRowView, a scroll area that places the items it is given at the frames of a
 * LinearRowLayout and turns whole pages. Each test builds a row from a layout, adds plain widgets
 * through addItems, and shows it with showAt so Qt's posted layout work runs. It then checks item
 * geometries, the content widget's size, the horizontal scroll bar's value or currentPage. Paging
 * is driven either by showPage or by wheel events sent to the viewport, in both layout directions.
 */
#include <vector>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sections/layout/qt/linear_row_view.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;

// Adds `count` plain items to `row`.
std::vector<QWidget*> addItems(LinearRowView& row, int count)
{
    // Each widget is made without a parent and handed to the row by reference; the returned
    // pointers let the tests read the geometries the row gives them.
    std::vector<QWidget*> items;
    for (int index = 0; index < count; ++index) {
        items.push_back(new QWidget);
        row.addItem(*items.back());
    }
    return items;
}

std::vector<QRect> geometries(const std::vector<QWidget*>& items)
{
    std::vector<QRect> all;
    // geometry() is relative to each item's parent widget, so positions on screen are checked
    // separately with mapTo(row.viewport(), ...).
    for (const auto* item : items) all.push_back(item->geometry());
    return all;
}

// Shows `widget` at `size` and lets pending layout work happen.
void showAt(QWidget& widget, QSize size)
{
    widget.resize(size);
    widget.show();
    // Flushing posted events runs the layout requests and resize handling that Qt queues rather
    // than performs at once, so geometries are settled when this returns.
    QApplication::sendPostedEvents();
}

// Returns whether the event was accepted.
bool wheel(QWidget& target, QPoint angleDelta)
{
    // In angleDelta one notch of a conventional wheel is 120; the position (10, 10) lies inside
    // the viewport, pixelDelta is empty and inverted is false.
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &event);
    // A Qt event starts out accepted, so a false result means the handler called ignore(), which
    // the vertical wheel test relies on.
    return event.isAccepted();
}

TEST(LinearRowViewTest, PlacesItemsAtTheLayoutFramesAndAgainAfterAResize)
{
    // With these arguments and a 375-wide view, each item is 343 wide (375 less 16 on both sides)
    // and starts one view width after the previous one: 16, 391, 766, so three items make 1125.
    LinearRowView row(*LinearRowLayout::make(1, 8, 16));
    const auto items = addItems(row, 3);

    showAt(row, {375, 200});
    EXPECT_THAT(geometries(items),
                ElementsAre(QRect(16, 0, 343, 200), QRect(391, 0, 343, 200), QRect(766, 0, 343, 200)));
    EXPECT_EQ(row.widget()->size(), QSize(1125, 200));

    // At 667 the same rule gives 667 - 32 = 635 and starts 16, 683, 1350, and the content grows to
    // 3 × 667 = 2001: the layout is redone on resize, not kept from the first show.
    showAt(row, {667, 300});
    EXPECT_THAT(geometries(items),
                ElementsAre(QRect(16, 0, 635, 300), QRect(683, 0, 635, 300), QRect(1350, 0, 635, 300)));
    EXPECT_EQ(row.widget()->size(), QSize(2001, 300));
}

TEST(LinearRowViewTest, PlacesAnItemAddedWhileShown)
{
    // Two items share a 300 page here: 10 + 136 + 8 + 136 + 10 = 300, so a third starts a new page
    // at 300 + 10 = 310.
    LinearRowView row(*LinearRowLayout::make(2, 8, 10));
    addItems(row, 2);
    showAt(row, {300, 200});

    const auto added = addItems(row, 1);

    // The content stops 10 past the last item, 310 + 136 + 10 = 456, rather than filling a whole
    // second page.
    EXPECT_EQ(added.front()->geometry(), QRect(310, 0, 136, 200));
    EXPECT_EQ(row.widget()->size(), QSize(456, 200));
}

TEST(LinearRowViewTest, ShowsPageKAtKTimesTheWidth)
{
    LinearRowView row(*LinearRowLayout::make(2, 8, 10));
    const auto items = addItems(row, 6);
    showAt(row, {300, 200});

    // Page 2 of pairs holds items 4 and 5 and the scroll value is 2 × 300; items[4] then sits 10
    // from the viewport's left edge, its place within its own page.
    row.showPage(2);

    EXPECT_EQ(row.horizontalScrollBar()->value(), 600);
    EXPECT_EQ(row.currentPage(), 2u);
    EXPECT_EQ(items[4]->mapTo(row.viewport(), QPoint(0, 0)), QPoint(10, 0));
}

TEST(LinearRowViewTest, KeepsThePageShownThroughAResize)
{
    LinearRowView row(*LinearRowLayout::make(2, 8, 10));
    const auto items = addItems(row, 6);
    showAt(row, {300, 200});
    row.showPage(2);

    // Resizing with page 2 shown moves the value to 2 × 400 so the same items stay in view, rather
    // than keeping 600.
    showAt(row, {400, 200});

    EXPECT_EQ(row.horizontalScrollBar()->value(), 800);
    EXPECT_EQ(items[4]->mapTo(row.viewport(), QPoint(0, 0)), QPoint(10, 0));
}

TEST(LinearRowViewTest, ShowsTheLastPartPageAsFarAsTheContentReaches)
{
    LinearRowView row(*LinearRowLayout::make(2, 8, 10));
    addItems(row, 3);
    showAt(row, {300, 200});

    // A whole page 1 would need a value of 300, but the content is only 456 wide, so the scroll
    // bar stops at its maximum, content width less view width.
    row.showPage(1);

    EXPECT_EQ(row.horizontalScrollBar()->value(), 456 - 300);
}

TEST(LinearRowViewTest, ASidewaysWheelTurnsOnePagePerNotch)
{
    LinearRowView row(*LinearRowLayout::make(1, 8, 16));
    addItems(row, 3);
    showAt(row, {375, 200});

    // Left to right, a negative horizontal delta goes on, and a full notch turns exactly one page
    // of 375.
    EXPECT_TRUE(wheel(*row.viewport(), {-120, 0}));
    EXPECT_EQ(row.horizontalScrollBar()->value(), 375);

    // Half a notch turns nothing alone but is kept, so the second half completes the notch and
    // turns the page.
    wheel(*row.viewport(), {-60, 0});
    EXPECT_EQ(row.horizontalScrollBar()->value(), 375);
    wheel(*row.viewport(), {-60, 0});
    EXPECT_EQ(row.horizontalScrollBar()->value(), 750);

    // A positive notch goes back one page.
    wheel(*row.viewport(), {120, 0});
    EXPECT_EQ(row.horizontalScrollBar()->value(), 375);
}

TEST(LinearRowViewTest, RightToLeftTheRowIsMirroredAndStartsOnTheRight)
{
    LinearRowView row(*LinearRowLayout::make(1, 8, 16));
    // The direction is set before items are added and the row shown, so the first layout is
    // already mirrored.
    row.setLayoutDirection(Qt::RightToLeft);
    const auto items = addItems(row, 3);
    showAt(row, {375, 200});

    // The frames are mirrored in the content: item 0 takes the rightmost slot at 766 and item 2
    // the leftmost.
    EXPECT_THAT(geometries(items),
                ElementsAre(QRect(766, 0, 343, 200), QRect(391, 0, 343, 200), QRect(16, 0, 343, 200)));
    // The row starts scrolled to its right end, so item 0 shows at 16 in the viewport though its
    // geometry is at 766.
    EXPECT_EQ(items[0]->mapTo(row.viewport(), QPoint(0, 0)), QPoint(16, 0));
    row.showPage(1);
    EXPECT_EQ(items[1]->mapTo(row.viewport(), QPoint(0, 0)), QPoint(16, 0));
    EXPECT_EQ(row.currentPage(), 1u);

    // Switching back to left-to-right re-lays the items at once, without another show.
    row.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(items[0]->geometry(), QRect(16, 0, 343, 200));
}

TEST(LinearRowViewTest, RightToLeftTheWheelTurnedLeftGoesOn)
{
    LinearRowView row(*LinearRowLayout::make(1, 8, 16));
    row.setLayoutDirection(Qt::RightToLeft);
    const auto items = addItems(row, 3);
    showAt(row, {375, 200});

    // Right to left the signs swap: a positive delta, the wheel turned left, goes on to page 1.
    wheel(*row.viewport(), {120, 0});
    EXPECT_EQ(row.currentPage(), 1u);
    EXPECT_EQ(items[1]->mapTo(row.viewport(), QPoint(0, 0)), QPoint(16, 0));
    wheel(*row.viewport(), {-120, 0});
    EXPECT_EQ(row.currentPage(), 0u);
}

// Qt hands an ignored wheel event on to the parent, the column the row sits in.
TEST(LinearRowViewTest, IgnoresAnUpAndDownWheel)
{
    LinearRowView row(*LinearRowLayout::make(1, 8, 16));
    addItems(row, 3);
    showAt(row, {375, 200});

    // The false result shows the row ignored the vertical delta, and the scroll value stays at 0.
    EXPECT_FALSE(wheel(*row.viewport(), {0, -120}));
    EXPECT_EQ(row.horizontalScrollBar()->value(), 0);
}

} // namespace
} // namespace zeruv
