/*
 * Tests isPreviewPlaying and bindAnthemTrackStream. The binding feeds a track stream's status and
 * time subjects into a player view and into a callback that reports whether a preview is playing,
 * and it stops when the returned CancellableSet is cleared. SpyPlayer records every percentage and
 * converted state it is given. The fixture's subjects start paused with no time, so the test can
 * check what the binding does with the values already present when it binds.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/actions/circular_track_player_state.h"
#include "audio/anthem/anthem_track_stream_binding.h"
#include "foundations/streams/current_value_subject.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SpyPlayer final : public AudioTrackPlayerViewable {
public:
    // Reports the last percentage set, or 0 before any has been set.
    double percentage() const override { return percentages.empty() ? 0 : percentages.back(); }
    void setPercentage(double percentage) override { percentages.push_back(percentage); }
    void setPlaybackState(const AudioPlaybackResult& state) override
    {
        // Stores the converted CircularTrackPlayerState rather than the raw result, so tests
        // compare the states the view would show.
        states.push_back(circularTrackPlayerState(state));
    }

    std::vector<double> percentages;
    std::vector<CircularTrackPlayerState> states;
};

struct PlayingCase {
    const char* name;
    AudioPlaybackResult status;
    bool isPlaying;
};

class PreviewPlayingTest : public ::testing::TestWithParam<PlayingCase> {};

TEST_P(PreviewPlayingTest, CountsOnlyAPlayingPreview)
{
    // Of the four cases only playing counts; waiting, paused and a failure all count as not
    // playing.
    EXPECT_EQ(isPreviewPlaying(GetParam().status), GetParam().isPlaying);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, PreviewPlayingTest,
    ::testing::Values(
        PlayingCase{"Waiting", AudioPlaybackStatus::waiting, false},
        PlayingCase{"Playing", AudioPlaybackStatus::playing, true},
        PlayingCase{"Paused", AudioPlaybackStatus::paused, false},
        PlayingCase{"Failed", std::unexpected(AudioPlaybackError{AudioPlaybackError::WaitingWithoutReason{}}), false}),
    [](const auto& info) { return std::string(info.param.name); });

class AnthemTrackStreamBindingTest : public ::testing::Test {
protected:
    CancellableSet bind(const std::optional<TrackStream>& stream)
    {
        // Each report from the binding is appended, so tests see the full order of calls,
        // including the one made on binding.
        return bindAnthemTrackStream(stream, player, [this](bool isPlaying) { playing.push_back(isPlaying); });
    }

    // Starts paused, so binding alone yields a notPlaying state and a false report.
    CurrentValueSubject<AudioPlaybackResult> status{AudioPlaybackStatus::paused};
    // Starts with no time, which the binding shows as a percentage of 0.
    CurrentValueSubject<std::optional<AudioPlaybackTime>> time{std::nullopt};
    std::shared_ptr<SpyPlayer> player = std::make_shared<SpyPlayer>();
    std::vector<bool> playing;
};

TEST_F(AnthemTrackStreamBindingTest, ThePlayerAndTheFullTrackOfferFollowTheStreamWhileBound)
{
    // Trace: binding reads paused and no time (notPlaying, 0, false). waiting gives loading and
    // false. playing gives playing and true. A time of 7.5 of 30 gives 7.5 / 30 = 0.25. After
    // clear, neither the pause nor the 15-second time reaches the player or the callback.
    auto bindings = bind(TrackStream{status, time});
    status.send(AudioPlaybackStatus::waiting);
    status.send(AudioPlaybackStatus::playing);
    time.send(AudioPlaybackTime{7.5, 30});
    bindings.clear();
    status.send(AudioPlaybackStatus::paused);
    time.send(AudioPlaybackTime{15, 30});

    using State = CircularTrackPlayerState;
    EXPECT_THAT(player->states, ElementsAre(State::notPlaying, State::loading, State::playing));
    EXPECT_THAT(player->percentages, ElementsAre(0, 0.25));
    EXPECT_THAT(playing, ElementsAre(false, false, true));
}

TEST_F(AnthemTrackStreamBindingTest, NoStreamBindsNothing)
{
    // With no stream the returned set is empty, and nothing is told to the player or the callback,
    // not even an initial state.
    EXPECT_THAT(bind(std::nullopt), IsEmpty());
    EXPECT_THAT(player->states, IsEmpty());
    EXPECT_THAT(playing, IsEmpty());
}

TEST_F(AnthemTrackStreamBindingTest, DoesNotKeepThePlayerAlive)
{
    const auto bindings = bind(TrackStream{status, time});
    const std::weak_ptr<SpyPlayer> watched = player;
    // The binding holds the player only weakly, so dropping the test's pointer destroys it, while
    // the callback still gets the later playing report.
    player.reset();
    status.send(AudioPlaybackStatus::playing);
    EXPECT_EQ(watched.lock(), nullptr);
    EXPECT_THAT(playing, ElementsAre(false, true));
}

} // namespace
} // namespace zeruv
