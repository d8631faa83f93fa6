/*
 * Drives one nudge through its duration for each direction. Forward goes left (negative offset)
 * and backward goes right. The offset starts at zero, rises part way after a quarter, reaches
 * reach at the half, and is back at zero and over at the end, even as more time passes.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "views/qt/photo_carousel/photo_carousel_nudge.h"

namespace zeruv {
namespace {

using namespace std::chrono_literals;

TEST(PhotoCarouselNudgeTest, GoesOutTheWayItsDirectionTurnsAndComesBackToRest)
{
    struct Case {
        PhotoCarouselDirection direction;
        double sign; // of the offset, the right positive
    };
    for (const auto& [direction, sign] :
         {Case{PhotoCarouselDirection::forward, -1}, Case{PhotoCarouselDirection::backward, 1}}) {
        PhotoCarouselNudge nudge(direction);
        EXPECT_EQ(nudge.offset(), 0);

        nudge.advance(PhotoCarouselNudge::duration / 4);
        const double rising = nudge.offset();
        nudge.advance(PhotoCarouselNudge::duration / 4);
        EXPECT_DOUBLE_EQ(nudge.offset(), sign * PhotoCarouselNudge::reach);
        // Multiplying by sign lets one check serve both directions: a quarter in, the offset lies
        // strictly between rest and reach, on the side its direction goes.
        EXPECT_GT(sign * rising, 0);
        EXPECT_LT(sign * rising, PhotoCarouselNudge::reach);
        EXPECT_FALSE(nudge.isOver());

        nudge.advance(PhotoCarouselNudge::duration / 2);
        EXPECT_TRUE(nudge.isOver());
        EXPECT_EQ(nudge.offset(), 0);
        nudge.advance(1s);
        EXPECT_EQ(nudge.offset(), 0);
    }
}

} // namespace
} // namespace zeruv
