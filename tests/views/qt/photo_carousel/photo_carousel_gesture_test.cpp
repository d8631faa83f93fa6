#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "views/qt/photo_carousel/photo_carousel_gesture.h"

namespace zeruv {
namespace {

using Direction = PhotoCarouselDirection;
using Time = PhotoCarouselGesture::Time;

constexpr double width = 300;
constexpr double slop = 10;

// Where the press is, in points, and when, in milliseconds.
struct Step {
    double x;
    double y;
    int time;
};

// Presses at the first step, moves through the others and releases at the last.
struct GestureCase {
    const char* name;
    std::vector<Step> path;
    double followDistance; // just before the release
    std::optional<Direction> turn;
};

class PhotoCarouselGestureTest : public ::testing::TestWithParam<GestureCase> {};

TEST_P(PhotoCarouselGestureTest, TurnsAsTheReleaseAsks)
{
    const auto& path = GetParam().path;
    PhotoCarouselGesture gesture({path.front().x, path.front().y}, Time(path.front().time), width, slop);
    for (auto step = path.begin() + 1; step + 1 != path.end(); ++step)
        gesture.moveTo({step->x, step->y}, Time(step->time));

    EXPECT_DOUBLE_EQ(gesture.followDistance(), GetParam().followDistance);
    EXPECT_EQ(gesture.release({path.back().x, path.back().y}, Time(path.back().time)), GetParam().turn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoCarouselGestureTest,
    ::testing::Values(
        GestureCase{"TapOnTheLeftThird", {{99, 50, 0}, {99, 50, 80}}, 0, Direction::backward},
        GestureCase{"TapOnTheRightThird", {{201, 50, 0}, {201, 50, 80}}, 0, Direction::forward},
        GestureCase{"TapInTheMiddle", {{150, 50, 0}, {150, 50, 80}}, 0, std::nullopt},
        // A tap counts where it went down, however the finger wobbles within the slop.
        GestureCase{"WobblyTap", {{205, 50, 0}, {197, 56, 40}, {195, 50, 80}}, 0, Direction::forward},
        GestureCase{"SlowDragLeftPastAQuarter",
                    {{250, 50, 0}, {200, 52, 500}, {175, 52, 1000}, {175, 52, 1500}},
                    -75,
                    Direction::forward},
        GestureCase{"SlowDragRightPastAQuarter",
                    {{50, 50, 0}, {100, 48, 500}, {130, 48, 1000}, {130, 48, 1500}},
                    80,
                    Direction::backward},
        GestureCase{"SlowDragShortOfAQuarter",
                    {{250, 50, 0}, {200, 50, 500}, {180, 50, 1000}, {180, 50, 1500}},
                    -70,
                    std::nullopt},
        // Released where it last moved, as fingers are: the speed is that of the last stretch.
        GestureCase{
            "ShortFlickLeft", {{200, 50, 0}, {185, 50, 20}, {160, 50, 40}, {160, 50, 45}}, -40, Direction::forward},
        GestureCase{
            "ShortFlickRight", {{100, 50, 0}, {115, 50, 20}, {140, 50, 40}, {140, 50, 45}}, 40, Direction::backward},
        // A flick back overrules how far the drag went.
        GestureCase{"LongDragLeftFlickedBack",
                    {{250, 50, 0}, {150, 50, 500}, {150, 50, 1000}, {170, 50, 1020}},
                    -100,
                    Direction::backward},
        GestureCase{"UpAndDownDrag", {{250, 50, 0}, {240, 100, 20}, {150, 250, 40}, {150, 250, 45}}, 0, std::nullopt},
        // The photos go no further than one page.
        GestureCase{"DragFarBeyondTheCarousel",
                    {{290, 50, 0}, {-400, 50, 1000}, {-400, 50, 2000}},
                    -width,
                    Direction::forward}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zeruv
