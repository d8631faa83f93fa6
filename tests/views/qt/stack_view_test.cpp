/*
 * Tests StackView's layout of its arranged subviews along a horizontal or vertical axis: per-view
 * custom gaps, equal spacing, cross-axis alignment, hiding, removal and deletion. Each Box is a
 * child of the stack from the start but only takes part once it is arranged. layOut resizes and
 * shows the stack and flushes posted events, so the geometry can be read straight after. The
 * expected positions follow from the sizes given; the tests below work the numbers through.
 */
#include <memory>
#include <vector>

#include <QApplication>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "views/qt/stack_view.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;

// A view that asks for `hint` and can grow.
class Box : public QWidget {
public:
    // The box is parented to the stack, which owns it from here on, but it is not arranged until
    // the test adds it.
    Box(StackView& stack, QSize hint) : QWidget(&stack), hint_(hint) {}
    QSize sizeHint() const override { return hint_; }

private:
    QSize hint_;
};

QWidget* makeBox(StackView& stack, QSize hint)
{
    return new Box(stack, hint);
}

// Shows the stack at `size` and lets pending layout work happen.
void layOut(StackView& stack, QSize size)
{
    stack.resize(size);
    stack.show();
    // Layout work may be posted rather than done at once; flushing the posted events lets the
    // geometry settle before the test reads it.
    QApplication::sendPostedEvents();
}

TEST(StackViewTest, RowPlacesViewsWithTheirGaps)
{
    StackView row(StackView::Axis::horizontal);
    row.setSpacing(4);
    auto* name = makeBox(row, {50, 20});
    auto* age = makeBox(row, {30, 20});
    auto* badge = makeBox(row, {20, 20});
    row.setArrangedSubviews({name, age, badge});
    row.setCustomSpacing(10, *name);

    // Name spans 0 to 50, then its custom gap of 10 puts age at 60. Age is 30 wide, ending at 90,
    // and the default gap of 4 puts badge at 94; badge is 20 wide, which fills exactly 114.
    layOut(row, {114, 20});

    EXPECT_EQ(name->x(), 0);
    EXPECT_EQ(age->x(), 60);
    EXPECT_EQ(badge->x(), 94);
}

TEST(StackViewTest, EqualSpacingGivesTheRoomLeftToTheGapsInEqualParts)
{
    StackView column(StackView::Axis::vertical);
    column.setDistribution(StackView::Distribution::equalSpacing);
    column.setSpacing(4);
    std::vector<QWidget*> lines{makeBox(column, {10, 20}), makeBox(column, {10, 20}), makeBox(column, {10, 20})};
    column.setArrangedSubviews(lines);

    // Three 20-high lines use 60 of 100, and the 40 left over goes to the two gaps as 20 each,
    // giving y values 0, 40 and 80.
    layOut(column, {10, 100});

    EXPECT_EQ(lines[0]->y(), 0);
    EXPECT_EQ(lines[1]->y(), 40);
    EXPECT_EQ(lines[2]->y(), 80);
}

struct AlignmentCase {
    const char* name;
    StackView::Alignment alignment;
    int expectedX;
    int expectedWidth;
};

class StackViewAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(StackViewAlignmentTest, PlacesViewsAcrossTheAxis)
{
    StackView column(StackView::Axis::vertical);
    column.setAlignment(GetParam().alignment);
    auto* line = makeBox(column, {40, 20});
    column.addArrangedSubview(*line);

    layOut(column, {100, 20});

    EXPECT_EQ(line->x(), GetParam().expectedX);
    EXPECT_EQ(line->width(), GetParam().expectedWidth);
}

// The column is 100 wide and the line asks for 40: fill stretches it to 100, center starts it at
// (100 - 40) / 2 = 30 and trailing at 100 - 40 = 60.
INSTANTIATE_TEST_SUITE_P(Alignments, StackViewAlignmentTest,
                         ::testing::Values(AlignmentCase{"Fill", StackView::Alignment::fill, 0, 100},
                                           AlignmentCase{"Leading", StackView::Alignment::leading, 0, 40},
                                           AlignmentCase{"Center", StackView::Alignment::center, 30, 40},
                                           AlignmentCase{"Trailing", StackView::Alignment::trailing, 60, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StackViewTest, ViewsTakenOutAreHiddenAndComeBackShown)
{
    StackView row(StackView::Axis::horizontal);
    auto* name = makeBox(row, {50, 20});
    auto* age = makeBox(row, {30, 20});
    row.setArrangedSubviews({name, age});
    layOut(row, {100, 20});

    row.setArrangedSubviews({name});
    EXPECT_THAT(row.arrangedSubviews(), ElementsAre(name));
    // A view left out of the new list is hidden but stays a child of the stack, so adding it back
    // later makes it visible again.
    EXPECT_TRUE(age->isHidden());
    EXPECT_EQ(age->parentWidget(), &row);

    row.addArrangedSubview(*age);
    EXPECT_THAT(row.arrangedSubviews(), ElementsAre(name, age));
    EXPECT_TRUE(age->isVisible());
}

TEST(StackViewTest, HiddenViewTakesNoRoomNorItsGap)
{
    StackView row(StackView::Axis::horizontal);
    row.setSpacing(5);
    auto* first = makeBox(row, {20, 20});
    auto* hidden = makeBox(row, {30, 20});
    auto* last = makeBox(row, {20, 20});
    row.setArrangedSubviews({first, hidden, last});
    row.setCustomSpacing(12, *hidden);
    layOut(row, {45, 20});

    hidden->hide();
    QApplication::sendPostedEvents();
    // With hidden out, its gap of 12 goes too: first spans 0 to 20, and the gap of 5 puts last at
    // 25, ending at 45.
    EXPECT_EQ(last->x(), 25);

    hidden->show();
    row.resize(87, 20);
    QApplication::sendPostedEvents();
    // Shown again at width 87: first 0 to 20, gap 5, hidden 25 to 55, custom gap 12, so last
    // starts at 67 and ends at 87.
    EXPECT_EQ(last->x(), 67);
}

TEST(StackViewTest, DeletedViewLeavesTheStack)
{
    StackView row(StackView::Axis::horizontal);
    auto* name = makeBox(row, {50, 20});
    auto* age = makeBox(row, {30, 20});
    row.setArrangedSubviews({name, age});

    delete name;

    // Deleting a view is enough to drop it from arrangedSubviews; no call to the stack is needed.
    EXPECT_THAT(row.arrangedSubviews(), ElementsAre(age));
}

} // namespace
} // namespace zeruv
