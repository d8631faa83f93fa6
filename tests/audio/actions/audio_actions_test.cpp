/*
 * Tests the audio playback actions. Play and stop forward to a data manager, and
 * SubscribeAudioTrackActionImp turns the currently-playing publisher into a track stream for one
 * URL. TrackStreamPlayerViewAdapter binds a stream's status and time to a view, and
 * circularTrackPlayerState maps each playback result to a player state. A Session holds the status
 * and time subjects of one playback, and its record() is what tests send as the currently playing
 * value. Outputs are collected as journal lines or spy vectors and compared as sequences.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/actions/circular_track_player_state.h"
#include "audio/actions/play_audio_track_action.h"
#include "audio/actions/stop_audio_playback_action.h"
#include "audio/actions/subscribe_audio_track_action_imp.h"
#include "audio/actions/track_stream_player_view_adapter.h"
#include "doubles/journal_writers.h"
#include "foundations/streams/current_value_subject.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two different URLs, so tests can tell the watched track from another one that is playing.
const Url ownURL = *Url::parse("https://cdn.example.com/previews/own.mp3");
const Url otherURL = *Url::parse("https://cdn.example.com/previews/other.mp3");

// The subjects of one session, and its record.
struct Session {
    explicit Session(Url url) : url(std::move(url)) {}

    // The tests rely on a record, once sent, still following the session's later sends on status
    // and time.
    AudioCurrentlyPlaying record() const { return {url, status, time}; }

    Url url;
    // Starts as waiting, which is why each stream's first journal line is "waiting".
    CurrentValueSubject<AudioPlaybackResult> status{AudioPlaybackStatus::waiting};
    // Starts empty, which makes the first progress 0.
    CurrentValueSubject<std::optional<AudioPlaybackTime>> time{std::nullopt};
};

class RecordingDataManager final : public AudioPlaybackDataManager {
public:
    AnyPublisher<std::optional<AudioCurrentlyPlaying>> currentlyPlayingPublisher() const override { return subject; }
    void play(const Url& url) override { calls.push_back("play " + url.text()); }
    void stop() override { calls.push_back("stop"); }

    CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> subject{std::nullopt};
    std::vector<std::string> calls;
};

TEST(AudioPlaybackActions, PlayAndStopCallTheDataManager)
{
    const auto dataManager = std::make_shared<RecordingDataManager>();
    const PlayAudioTrackAction play(dataManager);
    const StopAudioPlaybackAction stop(dataManager);

    play(ownURL);
    stop();

    EXPECT_THAT(dataManager->calls, ElementsAre("play " + ownURL.text(), "stop"));
}

class SubscribeAudioTrackActionTest : public ::testing::Test {
protected:
    // Writes "stream: <status>" for a present stream (its current status) and "stream: none".
    AnyCancellable watch(const Url& url, std::string name)
    {
        return subscribe(url).sink([this, name](const std::optional<TrackStream>& stream) {
            if (!stream) {
                journal->write(name + ": none");
                return;
            }
            // Stored in the set, so the status subscription lives on after the sink callback
            // returns.
            testing::writeAll(stream->statusPublisher, journal, name).store(streams);
        });
    }

    // Declared before subscribe, which is constructed from it.
    CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlaying{std::nullopt};
    SubscribeAudioTrackActionImp subscribe{currentlyPlaying};
    std::shared_ptr<testing::Journal> journal = std::make_shared<testing::Journal>();
    CancellableSet streams;
};

TEST_F(SubscribeAudioTrackActionTest, GivesTheStreamOnlyWhileItsOwnURLPlays)
{
    // Another URL is already playing when watching starts, so the first line is "own: none".
    const Session other(otherURL);
    currentlyPlaying.send(other.record());
    const AnyCancellable watching = watch(ownURL, "own");

    const Session own(ownURL);
    currentlyPlaying.send(own.record());
    own.status.send(AudioPlaybackStatus::playing);
    currentlyPlaying.send(std::nullopt);

    EXPECT_THAT(journal->lines, ElementsAre("own: none", "own: waiting", "own: playing", "own: none"));
}

TEST_F(SubscribeAudioTrackActionTest, SubscribersOfOneURLShareItsStream)
{
    const Session own(ownURL);
    currentlyPlaying.send(own.record());
    const AnyCancellable first = watch(ownURL, "first");
    const AnyCancellable second = watch(ownURL, "second");

    // One send reaches both watchers, first then second, in the order they subscribed.
    own.status.send(AudioPlaybackStatus::paused);

    EXPECT_THAT(journal->lines, ElementsAre("first: waiting", "second: waiting", "first: paused", "second: paused"));
}

TEST_F(SubscribeAudioTrackActionTest, GivesANewStreamEachTimeItsURLStartsAgain)
{
    const AnyCancellable watching = watch(ownURL, "own");
    const Session firstRun(ownURL);
    currentlyPlaying.send(firstRun.record());
    const Session secondRun(ownURL);
    // The second run is already playing when it is sent. The "playing" line can only come from a
    // new stream for that run, not from the first run's stream, which stays waiting.
    secondRun.status.send(AudioPlaybackStatus::playing);
    currentlyPlaying.send(secondRun.record());

    EXPECT_THAT(journal->lines, ElementsAre("own: none", "own: waiting", "own: playing"));
}

class SpyPlayerView final : public AudioTrackPlayerViewable {
public:
    // Returns the last value set, or 0 before any.
    double percentage() const override { return percentages.empty() ? 0 : percentages.back(); }
    void setPercentage(double percentage) override { percentages.push_back(percentage); }
    void setPlaybackState(const AudioPlaybackResult& state) override { states.push_back(testing::text(state)); }

    std::vector<double> percentages;
    std::vector<std::string> states;
};

TEST(TrackStreamPlayerViewAdapter, WithoutAStreamBindsNothingAndLeavesTheViewAlone)
{
    const auto view = std::make_shared<SpyPlayerView>();

    // No stream gives an empty binding, and the view is never touched.
    const CancellableSet binding = TrackStreamPlayerViewAdapter().bind(std::nullopt, view);

    EXPECT_THAT(binding, IsEmpty());
    EXPECT_THAT(view->states, IsEmpty());
    EXPECT_THAT(view->percentages, IsEmpty());
}

TEST(TrackStreamPlayerViewAdapter, TheViewFollowsStatusAndTimeUntilTheBindingIsReleased)
{
    const Session session(ownURL);
    const auto view = std::make_shared<SpyPlayerView>();
    // Optional, so the binding can be released in the middle of the test.
    std::optional<CancellableSet> binding = TrackStreamPlayerViewAdapter().bind(session.record().trackStream(), view);

    session.status.send(AudioPlaybackStatus::playing);
    session.time.send(AudioPlaybackTime{1, 4});
    binding.reset();
    session.status.send(AudioPlaybackStatus::paused);
    session.time.send(AudioPlaybackTime{2, 4});

    EXPECT_THAT(view->states, ElementsAre("waiting", "playing"));
    // 0 is from the initial empty time, and 0.25 is position 1 of duration 4. Nothing follows
    // after the reset.
    EXPECT_THAT(view->percentages, ElementsAre(0, 0.25));
}

TEST(TrackStreamPlayerViewAdapter, HoldsTheViewWeakly)
{
    const Session session(ownURL);
    auto view = std::make_shared<SpyPlayerView>();
    const std::weak_ptr<SpyPlayerView> released = view;
    const CancellableSet binding = TrackStreamPlayerViewAdapter().bind(session.record().trackStream(), view);

    // The view is released while the binding is still alive. It must expire, and the later status
    // send must not keep it alive or reach it.
    view.reset();
    session.status.send(AudioPlaybackStatus::playing);

    EXPECT_TRUE(released.expired());
}

struct ProgressCase {
    std::string name;
    std::optional<AudioPlaybackTime> time;
    double progress;

    // Makes gtest print a case by its name.
    friend void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }
};

class TrackProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(TrackProgress, IsTheShareOfThePositiveDurationPlayedAndOtherwiseZero)
{
    const Session session(ownURL);
    session.time.send(GetParam().time);
    const auto view = std::make_shared<SpyPlayerView>();

    const CancellableSet binding = TrackStreamPlayerViewAdapter().bind(session.record().trackStream(), view);

    // Binding to a stream with a preset time writes exactly one percentage at once.
    EXPECT_THAT(view->percentages, ElementsAre(GetParam().progress));
}

// Progress is position divided by a known positive duration, and 0 otherwise. For example, 15 of
// 30 gives 0.5 and 45 of 30 gives 1.5, since it is not clamped. An absent, zero, negative or NaN
// duration gives 0. The case names become the test names.
INSTANTIATE_TEST_SUITE_P(TrackStreamPlayerViewAdapter, TrackProgress,
                         ::testing::Values(ProgressCase{"NoTime", std::nullopt, 0},
                                           ProgressCase{"NoDuration", AudioPlaybackTime{1, {}}, 0},
                                           ProgressCase{"ZeroDuration", AudioPlaybackTime{1, 0}, 0},
                                           ProgressCase{"NegativeDuration", AudioPlaybackTime{1, -2}, 0},
                                           ProgressCase{"UnknownDuration",
                                                        AudioPlaybackTime{1, std::numeric_limits<double>::quiet_NaN()},
                                                        0},
                                           ProgressCase{"Start", AudioPlaybackTime{0, 30}, 0},
                                           ProgressCase{"Halfway", AudioPlaybackTime{15, 30}, 0.5},
                                           ProgressCase{"PastTheEndUnclamped", AudioPlaybackTime{45, 30}, 1.5}),
                         [](const auto& info) { return info.param.name; });

TEST(CircularTrackPlayerState, ShowsWaitingAsLoadingPlayingAsPlayingAndEverythingElseAsNotPlaying)
{
    // Only waiting and playing have states of their own. Paused and every error kind map to
    // notPlaying.
    const std::vector<std::pair<AudioPlaybackResult, CircularTrackPlayerState>> cases{
        {AudioPlaybackStatus::waiting, CircularTrackPlayerState::loading},
        {AudioPlaybackStatus::playing, CircularTrackPlayerState::playing},
        {AudioPlaybackStatus::paused, CircularTrackPlayerState::notPlaying},
        {std::unexpected(AudioPlaybackError{AudioPlaybackError::FailedToLoadTrack{}}),
         CircularTrackPlayerState::notPlaying},
        {std::unexpected(AudioPlaybackError{AudioPlaybackError::WaitingWithUnknownReason{"stalled"}}),
         CircularTrackPlayerState::notPlaying},
        {std::unexpected(AudioPlaybackError{AudioPlaybackError::PlaybackError{}}),
         CircularTrackPlayerState::notPlaying},
        {std::unexpected(AudioPlaybackError{AudioPlaybackError::WaitingWithoutReason{}}),
         CircularTrackPlayerState::notPlaying},
    };
    for (const auto& [result, state] : cases) {
        // Labels a failing case with the text of its result.
        EXPECT_EQ(circularTrackPlayerState(result), state) << testing::text(result);
    }
}

} // namespace
} // namespace zeruv
