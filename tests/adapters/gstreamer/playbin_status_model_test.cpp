/*
 * Checks a table of cases against PlaybinStatusModel. Each case replays a list of steps on a fresh
 * model: item loads, play requests, pipeline states reached, buffering percentages, clock loss,
 * end of stream and failure. It then compares four values: the item status, the time-control
 * status, the waiting reason, and the target pipeline state that the model steers toward. Steps
 * are shared lambdas, so a longer case spells out the same history as a shorter one and adds to
 * it. Each case's name field serves both as the gtest test name and as its printed form.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adapters/gstreamer/playbin_status_model.h"
#include "audio/player/audio_waiting_reason.h"

namespace zeruv {
namespace {

using Load = PlaybinStatusModel::Load;
using Step = std::function<void(PlaybinStatusModel&)>;

// Loading asks for paused so the pipeline can preroll. A load that replaces a playing item also
// goes back to paused, and it reports waiting with the evaluating reason
// (ItemReplacedWhilePlaying).
const Step loading = [](PlaybinStatusModel& m) { m.replaceItem(Load::loading); };
// A refused item stays unknown with target null. A play request still reports waiting with the
// evaluating reason (PlayRefused), and a later failure turns that into failed and paused.
const Step refused = [](PlaybinStatusModel& m) { m.replaceItem(Load::refused); };
// Removing the item while playing reports waiting with noItemToPlay and drops the target to null.
// After an end of stream it reports paused instead.
const Step noItem = [](PlaybinStatusModel& m) { m.replaceItem(Load::none); };
// A play request reports waiting until playing is reached. With no item the reason is noItemToPlay
// and the target stays null. Once prerolled the target becomes playing. After an end of stream or
// a failure, play changes nothing.
const Step play = [](PlaybinStatusModel& m) { m.requestPlay(); };
// Reaching ready is not a preroll: NotPrerolledByReady shows the item stays unknown and the target
// stays paused.
const Step reachedReady = [](PlaybinStatusModel& m) { m.pipelineReached(PipelineState::ready); };
// Reaching paused is what marks the item readyToPlay. After a clock loss it also turns the reason
// to evaluating and the target back to playing (PausedForANewClock).
const Step reachedPaused = [](PlaybinStatusModel& m) { m.pipelineReached(PipelineState::paused); };
const Step reachedPlaying = [](PlaybinStatusModel& m) { m.pipelineReached(PipelineState::playing); };
// Below 100 while playing, buffering sends the target to paused with the stalls reason
// (BufferRunsLow). While still loading it leaves the evaluating reason as it was.
const Step buffering40 = [](PlaybinStatusModel& m) { m.buffering(40); };
// At 100 after buffering, the target returns to playing, but the status keeps waiting with
// evaluating until playing is reached again.
const Step buffering100 = [](PlaybinStatusModel& m) { m.buffering(100); };
// Clock loss while playing sends the target to paused and reports waiting with the model's own
// newClock reason.
const Step clockLost = [](PlaybinStatusModel& m) { m.clockLost(); };
// End of stream reports paused with target paused rather than waiting, and a later play request
// leaves it so.
const Step ended = [](PlaybinStatusModel& m) { m.endOfStream(); };
// Failure, whether while loading or playing, marks the item failed, reports paused and drops the
// target to null.
const Step failed = [](PlaybinStatusModel& m) { m.fail(); };

// Expected reasons as strings, compared against the optional string the model reports. newClock is
// the model's own constant; the others come from AudioWaitingReason.
const std::string evaluating(AudioWaitingReason::evaluatingBufferingRate);
const std::string stalls(AudioWaitingReason::toMinimizeStalls);
const std::string nothingToPlay(AudioWaitingReason::noItemToPlay);
const std::string newClock(PlaybinStatusModel::waitingForNewClock);

constexpr auto unknown = AudioPlayerItemStatus::unknown;
constexpr auto ready = AudioPlayerItemStatus::readyToPlay;
constexpr auto itemFailed = AudioPlayerItemStatus::failed;
constexpr auto paused = AudioTimeControlStatus::paused;
constexpr auto waiting = AudioTimeControlStatus::waitingToPlayAtSpecifiedRate;
constexpr auto playing = AudioTimeControlStatus::playing;

// One row: the steps to replay, then the four expected values. A nullopt reason means the model
// must report no waiting reason at all.
struct ModelCase {
    std::string name;
    std::vector<Step> steps;
    AudioPlayerItemStatus itemStatus;
    AudioTimeControlStatus timeControl;
    std::optional<std::string> reason;
    PipelineState target;

    // Lets gtest print just the case name for a failing parameter instead of a byte dump of the
    // struct.
    friend void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.name; }
};

class PlaybinStatusModelMapping : public ::testing::TestWithParam<ModelCase> {};

TEST_P(PlaybinStatusModelMapping, ReportsAndSteersFromWhatHappened)
{
    // A fresh model per case, so no history carries over between rows.
    PlaybinStatusModel model;
    for (const auto& step : GetParam().steps) step(model);

    EXPECT_EQ(model.itemStatus(), GetParam().itemStatus);
    EXPECT_EQ(model.timeControlStatus(), GetParam().timeControl);
    EXPECT_EQ(model.waitingReason(), GetParam().reason);
    EXPECT_EQ(model.targetState(), GetParam().target);
}

// The last lambda turns each name into the test name, so names must stay unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PlaybinStatusModel, PlaybinStatusModelMapping,
    ::testing::Values(
        ModelCase{"NewPlayer", {}, unknown, paused, std::nullopt, PipelineState::null},
        ModelCase{"PlayWithoutItem", {play}, unknown, waiting, nothingToPlay, PipelineState::null},
        ModelCase{"Loading", {loading}, unknown, paused, std::nullopt, PipelineState::paused},
        ModelCase{"NotPrerolledByReady", {loading, reachedReady}, unknown, paused, std::nullopt, PipelineState::paused},
        ModelCase{"PlayWhileLoading", {loading, play}, unknown, waiting, evaluating, PipelineState::paused},
        ModelCase{
            "BufferingWhileLoading", {loading, play, buffering40}, unknown, waiting, evaluating, PipelineState::paused},
        ModelCase{"Prerolled", {loading, reachedPaused}, ready, paused, std::nullopt, PipelineState::paused},
        ModelCase{"PlayPrerolled", {loading, reachedPaused, play}, ready, waiting, evaluating, PipelineState::playing},
        ModelCase{"Playing",
                  {loading, reachedPaused, play, reachedPlaying},
                  ready,
                  playing,
                  std::nullopt,
                  PipelineState::playing},
        ModelCase{"BufferRunsLow",
                  {loading, reachedPaused, play, reachedPlaying, buffering40},
                  ready,
                  waiting,
                  stalls,
                  PipelineState::paused},
        ModelCase{"BufferFullAgain",
                  {loading, reachedPaused, play, reachedPlaying, buffering40, reachedPaused, buffering100},
                  ready,
                  waiting,
                  evaluating,
                  PipelineState::playing},
        ModelCase{"PlayingAfterBuffering",
                  {loading, reachedPaused, play, buffering40, reachedPaused, buffering100, reachedPlaying},
                  ready,
                  playing,
                  std::nullopt,
                  PipelineState::playing},
        ModelCase{"ClockLost",
                  {loading, reachedPaused, play, reachedPlaying, clockLost},
                  ready,
                  waiting,
                  newClock,
                  PipelineState::paused},
        ModelCase{"PausedForANewClock",
                  {loading, reachedPaused, play, reachedPlaying, clockLost, reachedPaused},
                  ready,
                  waiting,
                  evaluating,
                  PipelineState::playing},
        ModelCase{"Ended",
                  {loading, reachedPaused, play, reachedPlaying, ended},
                  ready,
                  paused,
                  std::nullopt,
                  PipelineState::paused},
        ModelCase{"PlayAfterTheEnd",
                  {loading, reachedPaused, play, reachedPlaying, ended, play},
                  ready,
                  paused,
                  std::nullopt,
                  PipelineState::paused},
        ModelCase{"FailedWhileLoading", {loading, play, failed}, itemFailed, paused, std::nullopt, PipelineState::null},
        ModelCase{"FailedWhilePlaying",
                  {loading, reachedPaused, play, reachedPlaying, failed},
                  itemFailed,
                  paused,
                  std::nullopt,
                  PipelineState::null},
        ModelCase{"PlayAfterFailing", {loading, failed, play}, itemFailed, paused, std::nullopt, PipelineState::null},
        ModelCase{"Refused", {refused}, unknown, paused, std::nullopt, PipelineState::null},
        ModelCase{"PlayRefused", {refused, play}, unknown, waiting, evaluating, PipelineState::null},
        ModelCase{"RefusedFails", {refused, play, failed}, itemFailed, paused, std::nullopt, PipelineState::null},
        ModelCase{"ItemRemovedWhilePlaying",
                  {loading, reachedPaused, play, reachedPlaying, noItem},
                  unknown,
                  waiting,
                  nothingToPlay,
                  PipelineState::null},
        ModelCase{"ItemReplacedWhilePlaying",
                  {loading, reachedPaused, play, reachedPlaying, loading},
                  unknown,
                  waiting,
                  evaluating,
                  PipelineState::paused},
        ModelCase{"ItemRemovedAfterTheEnd",
                  {loading, reachedPaused, play, reachedPlaying, ended, noItem},
                  unknown,
                  paused,
                  std::nullopt,
                  PipelineState::null}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zeruv
