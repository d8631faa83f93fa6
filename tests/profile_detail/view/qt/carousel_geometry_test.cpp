/*
 * Tests the carousel geometry helpers. They give the height for a width, the stretch applied while
 * the page is pulled past its top, and the frame that stretch produces.
 */
#include <optional>

#include <gtest/gtest.h>

#include "profile_detail/view/qt/carousel_geometry.h"

namespace zeruv {
namespace {

TEST(CarouselGeometryTest, TheCarouselIsAPortraitOfFourByFive)
{
    // The height is the width times 5 / 4, so 375 gives 468.75.
    EXPECT_DOUBLE_EQ(carouselHeight(320), 400);
    EXPECT_DOUBLE_EQ(carouselHeight(375), 468.75);
    EXPECT_DOUBLE_EQ(carouselHeight(0), 0);
}

TEST(CarouselGeometryTest, StretchesOnlyWhilePulledPastTheTop)
{
    // A pull is how far the offset goes above -topInset, so -119 under an inset of 20 is the same
    // 99-point pull as -99 with no inset. In both pulled cases the move is one point more than the
    // pull (99 to 100, 0.5 to 1.5). The scale grows by that move over the height (100/400,
    // 1.5/300). With zero height a pull has no stretch, yet at rest the identity stretch still
    // comes back.
    const struct {
        const char* name;
        double contentOffset;
        double topInset;
        double carouselHeight;
        std::optional<CarouselStretch> stretch;
    } cases[] = {
        {"scrolled down", 250, 0, 400, CarouselStretch{}},
        {"at the top", 0, 0, 400, CarouselStretch{}},
        {"at the top below an inset", -20, 20, 400, CarouselStretch{}},
        {"pulled 99 points", -99, 0, 400, CarouselStretch{.translationY = -100, .scale = 1.25}},
        {"pulled 99 points past an inset", -119, 20, 400, CarouselStretch{.translationY = -100, .scale = 1.25}},
        {"pulled a little", -0.5, 0, 300, CarouselStretch{.translationY = -1.5, .scale = 1.005}},
        {"pulled without a carousel", -99, 0, 0, std::nullopt},
        {"at the top without a carousel", 0, 0, 0, CarouselStretch{}},
    };
    for (const auto& c : cases) {
        const auto stretch = carouselStretch(c.contentOffset, c.topInset, c.carouselHeight);
        ASSERT_EQ(stretch.has_value(), c.stretch.has_value()) << c.name;
        if (!stretch) continue;
        EXPECT_DOUBLE_EQ(stretch->translationY, c.stretch->translationY) << c.name;
        EXPECT_DOUBLE_EQ(stretch->scale, c.stretch->scale) << c.name;
    }
}

TEST(CarouselGeometryTest, AStretchScalesAroundTheCentreThenMoves)
{
    // Scaling by 1.25 around the centre (160, 200) makes 320 by 400 into 400 by 500. That gives x
    // = 160 - 200 = -40 and y = 200 - 250 - 100 = -150.
    const Rect carousel{.x = 0, .y = 0, .width = 320, .height = 400};

    // An empty stretch leaves the frame unchanged.
    EXPECT_EQ(stretchedFrame(carousel, {}), carousel);
    // The centre goes from y 200 to 100; the frame grows by a quarter each way.
    EXPECT_EQ(stretchedFrame(carousel, {.translationY = -100, .scale = 1.25}),
              (Rect{.x = -40, .y = -150, .width = 400, .height = 500}));
}

} // namespace
} // namespace zeruv
