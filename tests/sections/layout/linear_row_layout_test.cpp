/*
 * Tests LinearRowLayout, which places items along one horizontal row, page by page. make checks
 * the items-per-page count; prepare takes bounds and an item count and returns whether it
 * recomputed; frameOfItem, itemsIntersecting and contentSize answer from the last preparation. Row
 * cases pin exact frames for sample widths, and change cases require a reused layout to match a
 * fresh one prepared with the new bounds and count.
 */
#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sections/layout/linear_row_layout.h"

namespace zeruv {

// Lets gtest print frames and items in failure messages instead of raw bytes.
void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << "(" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ")";
}

void PrintTo(const LinearRowLayout::Item& item, std::ostream* out)
{
    *out << "item " << item.index << " at ";
    PrintTo(item.frame, out);
}

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Records a failure if make refuses the arguments; note the order: inner spacing before outer.
LinearRowLayout makeLayout(int itemsPerPage, double inner, double outer)
{
    auto layout = LinearRowLayout::make(itemsPerPage, inner, outer);
    EXPECT_TRUE(layout.has_value());
    return *layout;
}

// Every frame the last preparation made, in item order.
std::vector<Rect> frames(const LinearRowLayout& layout)
{
    std::vector<Rect> all;
    // Stops at the first index without a frame, so it relies on frames existing for indices 0 to
    // count minus 1 without gaps.
    for (std::size_t index = 0; auto frame = layout.frameOfItem(index); ++index) all.push_back(*frame);
    return all;
}

TEST(LinearRowLayoutMakeTest, RejectsFewerThanOneItemPerPage)
{
    // Zero and negative counts are both refused, the error keeps the value, and its description
    // names it.
    for (const int itemsPerPage : {0, -3}) {
        const auto layout = LinearRowLayout::make(itemsPerPage, 8, 16);
        ASSERT_FALSE(layout.has_value());
        EXPECT_EQ(layout.error(), ItemsPerPageBelowOne{itemsPerPage});
        EXPECT_THAT(describe(layout.error()), HasSubstr(std::to_string(itemsPerPage)));
    }
    // One item per page is the smallest count accepted.
    EXPECT_TRUE(LinearRowLayout::make(1, 8, 16).has_value());
}

struct RowCase {
    const char* name;
    double viewWidth;
    int itemsPerPage;
    // Outer comes before inner here, the reverse of makeLayout's parameters; the test swaps them
    // back.
    double outer;
    double inner;
    std::size_t itemCount;
    std::vector<double> itemXs;
    double itemWidth;
    double contentWidth;
};

void PrintTo(const RowCase& row, std::ostream* out)
{
    *out << row.name;
}

class LinearRowLayoutRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(LinearRowLayoutRowTest, PlacesItemsPageByPage)
{
    const RowCase& row = GetParam();
    // Every frame spans the full view height from y 0.
    constexpr double viewHeight = 240;
    auto layout = makeLayout(row.itemsPerPage, row.inner, row.outer);

    layout.prepare({row.viewWidth, viewHeight}, row.itemCount);

    std::vector<Rect> expected;
    for (const double x : row.itemXs) expected.push_back({x, 0, row.itemWidth, viewHeight});
    EXPECT_THAT(frames(layout), ElementsAreArray(expected));
    EXPECT_EQ(layout.contentSize(), (Size{row.contentWidth, viewHeight}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearRowLayoutRowTest,
    ::testing::Values(RowCase{"OnePerPageFillsEachPage", 375, 1, 16, 8, 3, {16, 391, 766}, 343, 1125},
                      RowCase{"TwoPerPageStartAtWidthMultiples", 300, 2, 10, 8, 4, {10, 154, 310, 454}, 136, 600},
                      RowCase{"PartLastPageEndsAfterItsLastItem", 320, 3, 12, 4, 4, {12, 112, 212, 332}, 96, 440},
                      RowCase{"NoPaddingsTileTheRow", 100, 2, 0, 0, 3, {0, 50, 100}, 50, 150},
                      RowCase{"NoItemsLeaveOneItemAndItsPaddingOfContent", 375, 1, 16, 8, 0, {}, 343, 359},
                      RowCase{"NoItemsWithSeveralPerPage", 300, 2, 10, 8, 0, {}, 136, 146}),
    [](const auto& info) { return info.param.name; });

class LinearRowLayoutQueryTest : public ::testing::Test {
protected:
    // Two pages of 300 points: items 0 and 1 at 10 and 154, items 2 and 3 at 310 and 454, 136 wide.
    LinearRowLayoutQueryTest() { layout.prepare({300, 200}, 4); }

    LinearRowLayout layout = makeLayout(2, 8, 10);
};

TEST_F(LinearRowLayoutQueryTest, FindsTheItemsARectangleOverlapsInItemOrder)
{
    // The rectangle spans x 150 to 350, overlapping item 1 (154 to 290) and item 2 (310 to 446),
    // returned in index order.
    EXPECT_THAT(
        layout.itemsIntersecting({150, 50, 200, 10}),
        ElementsAre(LinearRowLayout::Item{1, {154, 0, 136, 200}}, LinearRowLayout::Item{2, {310, 0, 136, 200}}));

    std::vector<std::size_t> indices;
    for (const auto& item : layout.itemsIntersecting({0, 0, 600, 200})) indices.push_back(item.index);
    EXPECT_THAT(indices, ElementsAre(0, 1, 2, 3));
}

TEST_F(LinearRowLayoutQueryTest, FindsTheItemUnderAnEmptyRectangleInsideIt)
{
    // A zero-size rectangle at a point inside item 2 still finds it.
    EXPECT_THAT(layout.itemsIntersecting({400, 100, 0, 0}), ElementsAre(LinearRowLayout::Item{2, {310, 0, 136, 200}}));
}

TEST_F(LinearRowLayoutQueryTest, FindsNothingForARectangleThatTouchesNoItem)
{
    // The gap between the pages, edge to edge with the items beside it.
    EXPECT_THAT(layout.itemsIntersecting({290, 0, 20, 200}), IsEmpty());
    // A rectangle starting at the items' bottom edge only touches them, which does not count.
    EXPECT_THAT(layout.itemsIntersecting({0, 200, 600, 50}), IsEmpty());
    // Starts at the content's right end, 600, so nothing lies under it.
    EXPECT_THAT(layout.itemsIntersecting({600, 0, 300, 200}), IsEmpty());
}

TEST_F(LinearRowLayoutQueryTest, AnswersTheFrameOfAnItemInTheRowOnly)
{
    EXPECT_EQ(layout.frameOfItem(0), (Rect{10, 0, 136, 200}));
    EXPECT_EQ(layout.frameOfItem(3), (Rect{454, 0, 136, 200}));
    // Index 4 is one past the four prepared items.
    EXPECT_EQ(layout.frameOfItem(4), std::nullopt);
}

TEST(LinearRowLayoutUnpreparedTest, HasNoItemsAndNoContent)
{
    const auto layout = makeLayout(1, 8, 16);

    EXPECT_EQ(layout.frameOfItem(0), std::nullopt);
    EXPECT_THAT(layout.itemsIntersecting({0, 0, 1000, 1000}), IsEmpty());
    // Unprepared content is zero wide, unlike a prepared empty row, which keeps one item and its
    // padding.
    EXPECT_EQ(layout.contentSize(), (Size{0, 0}));
}

TEST(LinearRowLayoutCacheTest, KeepsTheFramesWhileBoundsAndCountStayTheSame)
{
    auto layout = makeLayout(1, 8, 16);

    // The first preparation computes; the same bounds and count again return false and keep the
    // frames.
    EXPECT_TRUE(layout.prepare({375, 200}, 3));
    EXPECT_FALSE(layout.prepare({375, 200}, 3));
    EXPECT_THAT(frames(layout), ElementsAre(Rect{16, 0, 343, 200}, Rect{391, 0, 343, 200}, Rect{766, 0, 343, 200}));
}

struct ChangeCase {
    const char* name;
    int itemsPerPage;
    Size boundsBefore;
    std::size_t countBefore;
    Size boundsAfter;
    std::size_t countAfter;
};

void PrintTo(const ChangeCase& change, std::ostream* out)
{
    *out << change.name;
}

class LinearRowLayoutChangeTest : public ::testing::TestWithParam<ChangeCase> {};

// After a change the layout answers as one that never saw the earlier bounds and count.
TEST_P(LinearRowLayoutChangeTest, RecomputesForTheNewBoundsOrCount)
{
    const ChangeCase& change = GetParam();
    auto layout = makeLayout(change.itemsPerPage, 8, 16);
    layout.prepare(change.boundsBefore, change.countBefore);
    auto fresh = makeLayout(change.itemsPerPage, 8, 16);
    fresh.prepare(change.boundsAfter, change.countAfter);

    // Any change of bounds or count makes prepare recompute and return true.
    EXPECT_TRUE(layout.prepare(change.boundsAfter, change.countAfter));

    EXPECT_EQ(frames(layout), frames(fresh));
    EXPECT_EQ(layout.contentSize(), fresh.contentSize());
    // The whole content area, so the comparison covers every item either layout places.
    const Rect everything{0, 0, fresh.contentSize().width, fresh.contentSize().height};
    EXPECT_EQ(layout.itemsIntersecting(everything), fresh.itemsIntersecting(everything));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinearRowLayoutChangeTest,
                         ::testing::Values(ChangeCase{"ViewTurnsToLandscape", 1, {375, 667}, 3, {667, 375}, 3},
                                           ChangeCase{"ViewNarrows", 2, {400, 200}, 4, {300, 200}, 4},
                                           ChangeCase{"OnlyTheHeightChanges", 2, {300, 200}, 4, {300, 120}, 4},
                                           ChangeCase{"ItemsArriveInAnEmptyRow", 2, {300, 200}, 0, {300, 200}, 3},
                                           ChangeCase{"ItemsGo", 2, {300, 200}, 5, {300, 200}, 1},
                                           ChangeCase{"BoundsAndCountChange", 3, {300, 200}, 2, {500, 250}, 7}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zeruv
