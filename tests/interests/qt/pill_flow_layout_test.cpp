/*
 * Checks PillFlowLayout::place, which puts pills of given sizes into rows inside the insets, wraps
 * when the next pill would not fit, and returns each frame plus the total height. One table test
 * varies horizontal and vertical alignment over the same two full rows, and the other covers a
 * pill wider than a row.
 */
#include <vector>

#include <QRect>
#include <QSize>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "interests/qt/pill_flow_layout.h"

namespace zeruv {
namespace {

using ::testing::ElementsAreArray;
using Horizontal = AlignedFlowLayout::HorizontalAlignment;
using Vertical = AlignedFlowLayout::VerticalAlignment;

// Rows of 110 points between insets of 10 and 20, pills 10 apart: two rows of 100, each with 10 to spare.
TEST(PillFlowLayoutTest, FillsRowsInOrderAndLinesThemUpAsAligned)
{
    const std::vector<QSize> pills{{40, 20}, {50, 20}, {30, 10}, {60, 20}};
    struct Case {
        const char* name;
        AlignedFlowLayout alignment;
        std::vector<QRect> frames;
    };
    // Centred shifts each row by half of its 10 spare points, 5. The 10-high pill sits 5 below the
    // top of its 20-high row, at 40, and bottom-aligned it sits at 45.
    const Case cases[] = {
        {"leading, top",
         {Horizontal::leading, Vertical::top},
         {{10, 5, 40, 20}, {60, 5, 50, 20}, {10, 35, 30, 10}, {50, 35, 60, 20}}},
        {"centred",
         {Horizontal::center, Vertical::center},
         {{15, 5, 40, 20}, {65, 5, 50, 20}, {15, 40, 30, 10}, {55, 35, 60, 20}}},
        {"trailing, bottom",
         {Horizontal::trailing, Vertical::bottom},
         {{20, 5, 40, 20}, {70, 5, 50, 20}, {20, 45, 30, 10}, {60, 35, 60, 20}}},
    };
    for (const auto& c : cases) {
        const PillFlowLayout layout{.insets = {10, 5, 20, 3}, .spacing = 10, .alignment = c.alignment};

        const auto placement = layout.place(pills, 140);

        EXPECT_THAT(placement.frames, ElementsAreArray(c.frames)) << c.name;
        // Top inset 5, two rows of 20, spacing 10 between them and bottom inset 3 give 58.
        EXPECT_EQ(placement.height, 5 + 20 + 10 + 20 + 3) << c.name;
    }
}

TEST(PillFlowLayoutTest, GivesAPillWiderThanARowARowOfItsOwnAtTheRowsWidth)
{
    const PillFlowLayout layout{.insets = {2, 7, 0, 0}, .spacing = 8, .alignment = {}};

    const auto placement = layout.place({{30, 20}, {500, 20}, {30, 20}}, 102);

    EXPECT_THAT(placement.frames,
                ElementsAreArray(std::vector<QRect>{{2, 7, 30, 20}, {2, 35, 100, 20}, {2, 63, 30, 20}}));
    // Rows start at 7, 35 and 63, each 20 high plus 8 spacing, and 63 + 20 with no bottom inset
    // gives 83; the 500-wide pill is cut to the 100 available.
    EXPECT_EQ(placement.height, 83);
}

} // namespace
} // namespace zeruv
