/*
 * Tests the path from AudioPlaybackDataManagerImp through the GStreamer player to a player view.
 * The data manager publishes the current preview to currentlyPlaying, SubscribeAudioTrackActionImp
 * turns that into a stream for one URL, and TrackStreamPlayerViewAdapter binds each stream to a
 * RecordingPlayerView that keeps every state and percentage it is given. The tests cover a preview
 * played to its end, a second preview replacing the first, stopping, and a missing file.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/gstreamer/audio_av_player_service_factory_imp.h"
#include "audio/actions/subscribe_audio_track_action_imp.h"
#include "audio/actions/track_stream_player_view_adapter.h"
#include "audio/playback/audio_playback_data_manager_imp.h"
#include "audio/player/audio_player_item_error.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/audio/in_memory_audio_session.h"
#include "support/loopback_http_server.h"
#include "support/real_time_pump.h"
#include "support/test_audio.h"

namespace zeruv {
namespace {

using testing::AudioFormat;
using ::testing::ElementsAre;
using testing::TestAudio;

// A player view as the anthem section has one: it shows each state and progress it is given.
class RecordingPlayerView final : public AudioTrackPlayerViewable {
public:
    // Before any progress arrives the view reports 0.
    double percentage() const override { return percentages.empty() ? 0 : percentages.back(); }
    void setPercentage(double percentage) override { percentages.push_back(percentage); }
    void setPlaybackState(const AudioPlaybackResult& state) override { states.push_back(state); }

    // The states shown, failures as "failed", without repeats.
    std::vector<std::string> shownStates() const
    {
        std::vector<std::string> shown;
        for (const auto& state : states) {
            // A result without a value is a failure. Waiting and playing keep their names, and
            // every other status counts as paused.
            std::string name = !state                                   ? "failed"
                               : *state == AudioPlaybackStatus::waiting ? "waiting"
                               : *state == AudioPlaybackStatus::playing ? "playing"
                                                                        : "paused";
            // Repeats are merged, so paused, paused, playing becomes paused, playing.
            if (shown.empty() || shown.back() != name) shown.push_back(std::move(name));
        }
        return shown;
    }
    bool playedAndStopped() const
    {
        const auto shown = shownStates();
        const auto played = std::ranges::find(shown, "playing");
        // True once some "paused" follows a "playing".
        return played != shown.end() && std::find(played, shown.end(), "paused") != shown.end();
    }

    std::vector<double> percentages;
    std::vector<AudioPlaybackResult> states;
};

class AudioPlaybackWithGStreamerTest : public ::testing::Test {
protected:
    // Binds a new view to the stream of `url` whenever that URL plays, as a section does.
    std::shared_ptr<RecordingPlayerView> viewFollowing(const Url& url)
    {
        auto view = std::make_shared<RecordingPlayerView>();
        // The binding is shared by the sink, so each new stream's binding replaces the previous
        // one. The subscription is stored in `subscriptions`, which lives as long as the fixture.
        subscribe(url)
            .sink([view, binding = std::make_shared<CancellableSet>()](const std::optional<TrackStream>& stream) {
                *binding = TrackStreamPlayerViewAdapter().bind(stream, view);
            })
            .store(subscriptions);
        return view;
    }

    Url servedOverHttp(AudioFormat format)
    {
        const std::string path = "/tone." + std::string(testing::extension(format));
        server.serve(path, {TestAudio::bytes(format)});
        return *Url::parse(server.url(path));
    }

    testing::LoopbackHttpServer server;
    std::shared_ptr<ManualMainQueue> mainQueue = std::make_shared<ManualMainQueue>();
    // The one subject both the data manager and the subscribe action use, so what the manager
    // publishes reaches the views.
    CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlaying{std::nullopt};
    std::shared_ptr<AudioPlaybackDataManagerImp> dataManager = std::make_shared<AudioPlaybackDataManagerImp>(
        std::make_shared<AudioAVPlayerServiceFactoryImp>(std::make_shared<InMemoryAudioSession>(), mainQueue,
                                                         AllowedAudioSchemes{"https", "http", "file"},
                                                         AudioOutput::silent),
        currentlyPlaying);
    // Declared after currentlyPlaying, which it is built from.
    SubscribeAudioTrackActionImp subscribe{currentlyPlaying};
    CancellableSet subscriptions;
    testing::RealTimePump pump{*mainQueue};
};

TEST_F(AudioPlaybackWithGStreamerTest, APreviewPlaysToItsEndWithProgressGrowingFromZeroToOne)
{
    const Url url = servedOverHttp(AudioFormat::mp3);
    const auto view = viewFollowing(url);

    dataManager->play(url);
    ASSERT_TRUE(pump.runUntil([&] { return view->playedAndStopped(); }));
    const auto progressAtTheEnd = view->percentages.size();
    // One more progress report is awaited after the end, so the final value is recorded.
    ASSERT_TRUE(pump.runUntil([&] { return view->percentages.size() > progressAtTheEnd; }));

    auto shown = view->shownStates();
    // Over HTTP the buffer may run low on the way to playing: that is waiting too.
    EXPECT_THAT(shown, ElementsAre("paused", "waiting", "playing", "paused"));
    const auto& progress = view->percentages;
    EXPECT_EQ(progress.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // A value well inside the range shows that progress was reported during playback and did not
    // only jump from 0 to 1.
    EXPECT_TRUE(std::ranges::any_of(progress, [](double p) { return p > 0.2 && p < 0.8; }));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_TRUE(currentlyPlaying.value()) << "a preview that ended stays published until stopped";
}

TEST_F(AudioPlaybackWithGStreamerTest, ASecondPreviewStopsTheFirst)
{
    const Url first = TestAudio::fileURL(TestAudio::file(AudioFormat::ogg));
    const Url second = servedOverHttp(AudioFormat::m4a);
    dataManager->play(first);
    // The first record is copied before the second play replaces it, so its status stream can
    // still be observed.
    const auto firstRecord = *currentlyPlaying.value();
    std::vector<std::string> firstStream;
    firstRecord.statusPublisher
        .sink([&](const AudioPlaybackResult& state) { firstStream.emplace_back(state ? "ok" : "failed"); },
              [&] { firstStream.emplace_back("finished"); })
        .store(subscriptions);
    const auto firstView = viewFollowing(first);
    ASSERT_TRUE(pump.runUntil([&] { return firstView->shownStates().back() == "playing"; }));
    const auto secondView = viewFollowing(second);

    dataManager->play(second);
    ASSERT_TRUE(pump.runUntil([&] { return secondView->shownStates().back() == "playing"; }));

    EXPECT_EQ(firstView->shownStates().back(), "paused");
    // The first record's status stream completes once the second preview takes over.
    EXPECT_EQ(firstStream.back(), "finished");
    EXPECT_EQ(currentlyPlaying.value()->url, second);
}

TEST_F(AudioPlaybackWithGStreamerTest, StoppingWhilePlayingEndsTheSessionAndClearsWhatIsPlaying)
{
    const Url url = TestAudio::fileURL(TestAudio::file(AudioFormat::wav));
    const auto view = viewFollowing(url);
    dataManager->play(url);
    ASSERT_TRUE(pump.runUntil([&] { return view->shownStates().back() == "playing"; }));

    dataManager->stop();

    // Both are checked without pumping, so stop() clears the record and pauses the view at once.
    EXPECT_FALSE(currentlyPlaying.value());
    EXPECT_EQ(view->shownStates().back(), "paused");
}

TEST_F(AudioPlaybackWithGStreamerTest, AMissingPreviewStaysPublishedWithItsFailureAsTheLatestState)
{
    const Url url = *Url::parse(server.url("/missing.mp3"));
    const auto view = viewFollowing(url);

    dataManager->play(url);
    ASSERT_TRUE(pump.runUntil([&] { return view->shownStates().back() == "failed"; }));

    ASSERT_FALSE(view->states.back().has_value());
    const AudioPlaybackError latest = view->states.back().error();
    // The failure must be FailedToLoadTrack, wrapping the player's AudioPlayerItemError.
    const auto* failure = std::get_if<AudioPlaybackError::FailedToLoadTrack>(&latest.value);
    ASSERT_NE(failure, nullptr);
    ASSERT_TRUE(failure->error);
    const auto* cause = failure->error->as<AudioPlayerItemError>();
    ASSERT_NE(cause, nullptr);
    EXPECT_EQ(cause->kind, AudioPlayerItemError::Kind::notFound);
    // The failed preview stays the published one.
    EXPECT_EQ(currentlyPlaying.value()->url, url);
}

} // namespace
} // namespace zeruv
