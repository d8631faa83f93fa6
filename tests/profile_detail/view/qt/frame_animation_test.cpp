/*
 * Tests FrameAnimation, which calls a step callback with eased progress on frames scheduled on a
 * main queue and calls a completion callback when the animation ends. Time moves only through the
 * ManualMainQueue, so the steps taken within a set span can be counted. The animation is held in a
 * std::optional so a test can destroy it while it runs, and SwitchableMotionSettings switches on
 * reduced motion. The tests cover a normal run, reduced motion, restart and stop, and destruction.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/manual_main_queue.h"
#include "profile_detail/view/qt/frame_animation.h"
#include "support/app_kit_doubles.h"

namespace zeruv {
namespace {

using namespace std::chrono_literals;
using testing::SwitchableMotionSettings;

class FrameAnimationTest : public ::testing::Test {
protected:
    // Starts an animation of 100 ms on a straight curve that records into `steps` and `completions`.
    void start(std::vector<double>& steps, int& completions)
    {
        // A linear curve makes each step equal to the elapsed fraction of the 100 ms.
        animation->start(
            100ms, QEasingCurve::Linear, [&steps](double progress) { steps.push_back(progress); },
            [&completions] { ++completions; });
    }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<SwitchableMotionSettings> motion = std::make_shared<SwitchableMotionSettings>();
    // Built in place from the queue and motion settings; reset() destroys it, which the last test
    // uses.
    std::optional<FrameAnimation> animation{std::in_place, queue, motion};
    std::vector<double> steps;
    int completions = 0;
};

TEST_F(FrameAnimationTest, StepsOnEachFrameToTheEndThenCompletesOnce)
{
    start(steps, completions);

    queue->advance(50ms);
    // Three frames fall within 50 ms, at 1/6, 2/6 and 3/6 of the run, so frames come about every
    // 100/6 ms.
    EXPECT_THAT(steps, ::testing::ElementsAre(::testing::DoubleNear(1.0 / 6, 1e-6),
                                              ::testing::DoubleNear(2.0 / 6, 1e-6), ::testing::DoubleNear(0.5, 1e-6)));
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(animation->isRunning());

    queue->advance(1s);
    // Progress never goes back and ends at exactly 1, and the completion has run once.
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    EXPECT_EQ(steps.back(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animation->isRunning());
}

TEST_F(FrameAnimationTest, ReducingMotionTakesTheLastStepAndCompletesAtOnce)
{
    motion->reduces = true;

    start(steps, completions);

    // With reduced motion there is one step, straight to 1, before start returns.
    EXPECT_THAT(steps, ::testing::ElementsAre(1));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animation->isRunning());
    // drain returning 0 shows that nothing was left scheduled on the queue.
    EXPECT_EQ(queue->drain(), 0U);
}

TEST_F(FrameAnimationTest, AnAnimationEndedEarlyStopsWhereItStandsAndStillCompletes)
{
    std::vector<double> laterSteps;
    int laterCompletions = 0;
    start(steps, completions);
    queue->advance(20ms);

    // Starting again while running ends the first animation: its completion runs at once, after
    // the single step it took at about 17 ms.
    start(laterSteps, laterCompletions);
    EXPECT_EQ(completions, 1);
    queue->advance(20ms);
    // stop() ends the second animation where it stands, after its single step, and still runs its
    // completion.
    animation->stop();

    EXPECT_EQ(steps.size(), 1U);
    EXPECT_EQ(laterSteps.size(), 1U);
    EXPECT_EQ(laterCompletions, 1);
    queue->advance(1s);
    // No later frame steps either animation.
    EXPECT_EQ(steps.size() + laterSteps.size(), 2U);
}

TEST_F(FrameAnimationTest, DestroyedItStepsNoMoreAndDoesNotComplete)
{
    start(steps, completions);

    // Destroying the animation, unlike stop(), drops its pending frames without running the
    // completion.
    animation.reset();
    queue->advance(1s);

    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace zeruv
