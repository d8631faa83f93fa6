/*
 * Runs the GStreamer player service made by AudioAVPlayerServiceFactoryImp against real media from
 * local files and a loopback HTTP server, with silent output. Results arrive on a ManualMainQueue
 * that RealTimePump drains in real time. ServiceReports records item statuses, time-control
 * states, ticks and errors, and each test pumps until a condition holds before checking what was
 * recorded. Parameterized suites play every format from a file and over HTTP, and check that
 * broken previews fail with the expected AudioPlayerItemError kind and HTTP status.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/gstreamer/audio_av_player_service_factory_imp.h"
#include "audio/player/audio_player_item_error.h"
#include "audio/player/audio_waiting_reason.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/audio/in_memory_audio_session.h"
#include "support/loopback_http_server.h"
#include "support/real_time_pump.h"
#include "support/service_reports.h"
#include "support/test_audio.h"

namespace zeruv {
namespace {

using testing::AudioFormat;
using ::testing::Contains;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::LoopbackHttpServer;
using ::testing::Optional;
using testing::ServiceReports;
using testing::TestAudio;

// Waiting states are reported as "waiting: " followed by the reason, so the expected strings are
// built the same way.
const std::string evaluating = "waiting: " + std::string(AudioWaitingReason::evaluatingBufferingRate);
const std::string minimizingStalls = "waiting: " + std::string(AudioWaitingReason::toMinimizeStalls);
const std::string noItemToPlay = "waiting: " + std::string(AudioWaitingReason::noItemToPlay);

class PlaybinServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<AudioAVPlayerService> serviceWithItem(const std::string& url)
    {
        // Each call makes a new service from the fixture's factory. The URL is dereferenced after
        // parsing, so it must parse.
        auto service = factory.makeService();
        service->replaceCurrentItem(*Url::parse(url));
        return service;
    }

    std::string fileURL(AudioFormat format) const { return TestAudio::fileURL(TestAudio::file(format)).text(); }

    // Declared first: the players' connections end before the server does.
    LoopbackHttpServer server;
    std::shared_ptr<ManualMainQueue> mainQueue = std::make_shared<ManualMainQueue>();
    std::shared_ptr<InMemoryAudioSession> audioSession = std::make_shared<InMemoryAudioSession>();
    // The factory allows https, http and file. Any other scheme fails the item with
    // schemeNotAllowed, as the SchemeTheHostDoesNotAllow case shows.
    AudioAVPlayerServiceFactoryImp factory{audioSession, mainQueue, AllowedAudioSchemes{"https", "http", "file"},
                                           AudioOutput::silent};
    // Declared after mainQueue, which it refers to. runUntil returns false if its condition never
    // holds, which the tests turn into failures through ASSERT_TRUE.
    testing::RealTimePump pump{*mainQueue};
};

TEST_F(PlaybinServiceTest, RegisteringReportsANewItemAsUnknownAndANewPlayerAsPaused)
{
    const auto service = serviceWithItem(fileURL(AudioFormat::wav));
    const ServiceReports reports(service);

    // Both reports are present without any pumping: registering delivers the current state at
    // once.
    EXPECT_THAT(reports.itemStatuses(), ElementsAre(AudioPlayerItemStatus::unknown));
    EXPECT_THAT(reports.timeControl(), ElementsAre("paused"));
}

TEST_F(PlaybinServiceTest, WithoutAnItemThereIsNoItemStatusToObserveAndTicksHaveNoDuration)
{
    const auto service = serviceWithItem(fileURL(AudioFormat::wav));
    service->replaceCurrentItem(std::nullopt);
    int itemReports = 0;

    const AnyCancellable token = service->observeCurrentItemStatus(
        [&itemReports](AudioPlayerItemStatus, const std::optional<Error>&) { ++itemReports; });
    const ServiceReports reports(service);
    // Pumping runs until the first tick arrives; ticks are delivered only through the main queue.
    ASSERT_TRUE(pump.runUntil([&] { return !reports.ticks().empty(); }));

    // With no item, observing the item status returns an empty handle and never calls back.
    EXPECT_FALSE(token);
    EXPECT_EQ(itemReports, 0);
    EXPECT_EQ(reports.ticks().front().time, 0);
    EXPECT_FALSE(reports.ticks().front().duration);
}

TEST_F(PlaybinServiceTest, PlaysOnlyAfterPuttingTheAudioSessionInThePlaybackCategory)
{
    const auto service = serviceWithItem(fileURL(AudioFormat::wav));
    EXPECT_FALSE(audioSession->category());

    service->play();

    // The category is already checked right after play(), without pumping, so it is set
    // synchronously.
    EXPECT_EQ(audioSession->category(), AudioSessionCategory::playback);
}

TEST_F(PlaybinServiceTest, AFailingCategoryChangeIsLoggedAndPlayingGoesAhead)
{
    // Every later category change on this session fails with this error.
    audioSession->setFailure(Error(std::string("audio hardware busy")));
    const LogCapture capture;
    const auto service = serviceWithItem(fileURL(AudioFormat::wav));
    const ServiceReports reports(service);

    ASSERT_TRUE(
        pump.runUntil([&] { return !reports.timeControl().empty() && reports.timeControl().back() == "playing"; }));

    const auto entries = capture.entries();
    // Exactly one entry is expected: the failed category change is logged once, and nothing else
    // is logged on the way to playing.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].level, 3);
    EXPECT_EQ(entries[0].message, "Unable to set audioSession category");
    EXPECT_THAT(entries[0].properties, IsEmpty());
    EXPECT_EQ(entries[0].source.file, "AudioAVPlayerService");
    EXPECT_EQ(entries[0].source.line, 77);
    EXPECT_EQ(entries[0].source.function, "play()");
}

TEST_F(PlaybinServiceTest, RemovingTheItemWhilePlayingLeavesThePlayerWaitingWithNoItemToPlay)
{
    const auto service = serviceWithItem(fileURL(AudioFormat::wav));
    const ServiceReports reports(service);
    ASSERT_TRUE(pump.runUntil([&] { return reports.timeControl().back() == "playing"; }));

    service->replaceCurrentItem(std::nullopt);

    // This is checked without pumping, so the waiting report arrives inside replaceCurrentItem.
    EXPECT_EQ(reports.timeControl().back(), noItemToPlay);
}

TEST_F(PlaybinServiceTest, ReleasingATokenEndsItsObservation)
{
    const auto service = serviceWithItem(fileURL(AudioFormat::wav));
    int timeControlReports = 0;
    AnyCancellable token = service->observeTimeControlStatus(
        [&timeControlReports](AudioTimeControlStatus, const std::optional<std::string>&) { ++timeControlReports; });

    token = {};
    service->replaceCurrentItem(std::nullopt);
    service->play();

    // The single report is the one made while registering. Clearing the handle stops the reports
    // that the removal and play() would otherwise have caused.
    EXPECT_EQ(timeControlReports, 1);
}

TEST_F(PlaybinServiceTest, ThePeriodicObserverDoesNotKeepThePlayerAlive)
{
    auto service = serviceWithItem(fileURL(AudioFormat::wav));
    int ticks = 0;
    const AnyCancellable token =
        service->addPeriodicTimeObserver(MediaTime{1, 60}, [&ticks](MediaTime, std::optional<MediaTime>) { ++ticks; });
    // The weak_ptr sees when the service is really gone without keeping it alive.
    const std::weak_ptr<AudioAVPlayerService> released = service;

    service.reset();
    // Release may finish only on the main queue, so the pump runs until the weak_ptr expires.
    ASSERT_TRUE(pump.runUntil([&released] { return released.expired(); }));
    // 100 ms at a 1/60 s interval would have given several ticks if the observer had outlived the
    // player.
    pump.runFor(std::chrono::milliseconds(100));

    EXPECT_EQ(ticks, 0);
}

TEST_F(PlaybinServiceTest, MessagesOfAReplacedItemDoNotReachTheNewOne)
{
    // The first item points at a path the server does not serve, and it is replaced before any
    // pumping.
    const auto service = serviceWithItem(server.url("/missing.mp3"));
    const ServiceReports oldItem(service);
    service->replaceCurrentItem(*Url::parse(fileURL(AudioFormat::wav)));
    const ServiceReports newItem(service);

    ASSERT_TRUE(pump.runUntil([&] { return newItem.playedAndStopped(); }));

    // The old observer keeps only its registering report: neither the missing file's failure nor
    // the new item's readiness reaches it.
    EXPECT_THAT(oldItem.itemStatuses(), ElementsAre(AudioPlayerItemStatus::unknown));
    EXPECT_THAT(newItem.itemStatuses(),
                ElementsAre(AudioPlayerItemStatus::unknown, AudioPlayerItemStatus::readyToPlay));
}

struct PlaybackCase {
    AudioFormat format;
    bool overHttp;

    // Names each case in test output, for example by extension followed by "over HTTP".
    friend void PrintTo(const PlaybackCase& c, std::ostream* out)
    {
        *out << testing::extension(c.format) << (c.overHttp ? " over HTTP" : " from a file");
    }
};

class PlaybinPlayback : public PlaybinServiceTest, public ::testing::WithParamInterface<PlaybackCase> {};

TEST_P(PlaybinPlayback, PlaysThePreviewToItsEnd)
{
    const auto [format, overHttp] = GetParam();
    std::string url = fileURL(format);
    // The same bytes are served at a path ending in the format's extension, and the URL switches
    // to the server's.
    if (overHttp) {
        const std::string path = "/tone." + std::string(testing::extension(format));
        server.serve(path, {TestAudio::bytes(format)});
        url = server.url(path);
    }
    const auto service = serviceWithItem(url);
    const ServiceReports reports(service);

    // A failure also ends the wait, so a broken format fails on the expectations below instead of
    // timing out.
    ASSERT_TRUE(pump.runUntil([&] { return reports.playedAndStopped() || reports.failed(); }));
    const auto ticksAtTheEnd = reports.ticks().size();
    // One more tick is awaited after the end, so the tick that reports the final position is
    // recorded.
    ASSERT_TRUE(pump.runUntil([&] { return reports.ticks().size() > ticksAtTheEnd; }));

    EXPECT_THAT(reports.itemStatuses(),
                ElementsAre(AudioPlayerItemStatus::unknown, AudioPlayerItemStatus::readyToPlay));
    // Over HTTP the download buffer may also run low on the way to playing.
    auto timeControl = reports.timeControl();
    if (overHttp) {
        // Runs of low-buffer waiting are removed and neighbouring repeats are merged. For example,
        // paused, evaluating, minimizing, evaluating, playing, paused becomes paused, evaluating,
        // playing, paused.
        std::erase(timeControl, minimizingStalls);
        timeControl.erase(std::ranges::unique(timeControl).begin(), timeControl.end());
    }
    EXPECT_THAT(timeControl, ElementsAre("paused", evaluating, "playing", "paused"));
    const auto last = reports.ticks().back();
    // The last tick sits at the end of the tone, within 0.1 s, and equals the reported duration
    // exactly.
    EXPECT_THAT(last.time, DoubleNear(TestAudio::toneSeconds, 0.1));
    ASSERT_TRUE(last.duration);
    EXPECT_EQ(last.time, *last.duration);
}

// Eight cases: four formats, each from a file and over HTTP. Test names join the extension with
// FromFile or OverHttp.
INSTANTIATE_TEST_SUITE_P(EveryFormatFromFileAndHttp, PlaybinPlayback,
                         ::testing::Values(PlaybackCase{AudioFormat::wav, false}, PlaybackCase{AudioFormat::mp3, false},
                                           PlaybackCase{AudioFormat::ogg, false}, PlaybackCase{AudioFormat::m4a, false},
                                           PlaybackCase{AudioFormat::wav, true}, PlaybackCase{AudioFormat::mp3, true},
                                           PlaybackCase{AudioFormat::ogg, true}, PlaybackCase{AudioFormat::m4a, true}),
                         [](const auto& info) {
                             return std::string(testing::extension(info.param.format)) +
                                    (info.param.overHttp ? "OverHttp" : "FromFile");
                         });

struct FailureCase {
    std::string name;
    // The preview's URL, given the test's server.
    std::function<std::string(LoopbackHttpServer&)> url;
    AudioPlayerItemError::Kind kind;
    ::testing::Matcher<std::optional<int>> httpStatus;

    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class PlaybinFailure : public PlaybinServiceTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PlaybinFailure, FailsTheItemWithItsCauseAndLogsIt)
{
    const LogCapture capture;
    const auto service = serviceWithItem(GetParam().url(server));
    const ServiceReports reports(service);

    ASSERT_TRUE(pump.runUntil([&] { return reports.failed(); }));

    ASSERT_TRUE(reports.lastError());
    // The error must be an AudioPlayerItemError. Otherwise its description is printed with the
    // failure.
    const auto* error = reports.lastError()->as<AudioPlayerItemError>();
    ASSERT_NE(error, nullptr) << reports.lastError()->description();
    EXPECT_EQ(error->kind, GetParam().kind) << describe(*error);
    EXPECT_THAT(error->httpStatus, GetParam().httpStatus);
    // A failed item leaves the player paused.
    EXPECT_EQ(reports.timeControl().back(), "paused");
    std::vector<std::string> messages;
    for (const auto& entry : capture.entries()) messages.push_back(entry.message);
    EXPECT_THAT(messages, Contains("Audio preview cannot be played"));
}

using Kind = AudioPlayerItemError::Kind;
// Requires the error to carry no HTTP status.
const ::testing::Matcher<std::optional<int>> noHttpStatus = ::testing::Eq(std::nullopt);

INSTANTIATE_TEST_SUITE_P(
    BrokenPreviews, PlaybinFailure,
    ::testing::Values(
        FailureCase{"NotFoundOverHttp", [](LoopbackHttpServer& s) { return s.url("/missing.mp3"); }, Kind::notFound,
                    Optional(404)},
        FailureCase{"ConnectionRefused",
                    [](LoopbackHttpServer&) { return LoopbackHttpServer::refusingURL("/tone.mp3"); }, Kind::network,
                    noHttpStatus},
        FailureCase{"BodyBrokenOff",
                    [](LoopbackHttpServer& s) {
                        const std::string mp3 = TestAudio::bytes(AudioFormat::mp3);
                        // The third field is a third of the body's length. This case expects a
                        // network failure whose HTTP status stays below 400.
                        s.serve("/broken.mp3", {mp3, "audio/mpeg", mp3.size() / 3});
                        return s.url("/broken.mp3");
                    },
                    Kind::network, ::testing::Optional(::testing::Lt(400))},
        FailureCase{"CorruptFile",
                    [](LoopbackHttpServer&) {
                        // 4096 copies of one byte, which is no audio format, so the expected kind
                        // is unsupportedMedia.
                        return TestAudio::fileURL(TestAudio::write("corrupt.mp3", std::string(4096, '\x5A'))).text();
                    },
                    Kind::unsupportedMedia, noHttpStatus},
        FailureCase{"MissingFile",
                    [](LoopbackHttpServer&) {
                        // An empty file is written only to get a directory; the URL names a file
                        // beside it that was never written.
                        return TestAudio::fileURL(TestAudio::write("gone.mp3", "").parent_path() / "absent.mp3").text();
                    },
                    Kind::notFound, noHttpStatus},
        FailureCase{"SchemeTheHostDoesNotAllow",
                    [](LoopbackHttpServer&) { return std::string("ftp://127.0.0.1/a.mp3"); }, Kind::schemeNotAllowed,
                    noHttpStatus}),
    [](const auto& info) { return info.param.name; });

TEST(PlaybinServiceSchemes, AURLWithASchemeTheHostDoesNotAllowNeverReachesTheServer)
{
    LoopbackHttpServer server;
    server.serve("/tone.wav", {TestAudio::bytes(AudioFormat::wav)});
    const auto mainQueue = std::make_shared<ManualMainQueue>();
    // This factory allows https only, so the plain http URL of the loopback server is refused.
    AudioAVPlayerServiceFactoryImp secureOnly(std::make_shared<InMemoryAudioSession>(), mainQueue,
                                              AllowedAudioSchemes{"https"}, AudioOutput::silent);
    const auto service = secureOnly.makeService();
    service->replaceCurrentItem(*Url::parse(server.url("/tone.wav")));
    const ServiceReports reports(service);

    ASSERT_TRUE(testing::RealTimePump(*mainQueue).runUntil([&] { return reports.failed(); }));

    EXPECT_EQ(reports.lastError()->as<AudioPlayerItemError>()->kind, AudioPlayerItemError::Kind::schemeNotAllowed);
    // No request reached the server, so the scheme is rejected before any connection is made.
    EXPECT_EQ(server.requestCount(), 0);
}

} // namespace
} // namespace zeruv
