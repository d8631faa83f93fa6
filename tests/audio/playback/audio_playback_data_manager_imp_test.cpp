/*
 * Drives AudioPlaybackDataManagerImp against scripted players and checks the exact order of events
 * by writing every player call, ended observation, published record, status and time value into
 * one journal. Each test marks the journal length, acts, then compares the lines written since the
 * mark, so setup lines such as the first "record: none" are left out. Players come from the shared
 * scripted factory, numbered in order, and tests reach the newest through latest(). Parameterised
 * suites map each item status and each time control status to the session state or log entry it
 * produces.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/playback/audio_playback_data_manager_factory.h"
#include "audio/playback/audio_playback_data_manager_imp.h"
#include "audio/player/audio_player_item_error.h"
#include "audio/player/audio_waiting_reason.h"
#include "doubles/journal_writers.h"
#include "doubles/scripted_audio_player_service.h"
#include "foundations/streams/log.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::Journal;
using testing::ScriptedAudioPlayerServiceFactory;

const Url firstURL = *Url::parse("https://cdn.example.com/previews/1.mp3");
const Url secondURL = *Url::parse("https://cdn.example.com/previews/2.mp3");

class AudioPlaybackDataManagerTest : public ::testing::Test {
protected:
    // The journal from here on.
    std::vector<std::string> linesSince(std::size_t mark) const
    {
        // The mark must not exceed the current line count.
        return {journal->lines.begin() + static_cast<std::ptrdiff_t>(mark), journal->lines.end()};
    }
    std::size_t mark() const { return journal->lines.size(); }

    // Writes the status and time of the record published now as "status: ..." and "time: ...".
    void watchCurrentRecord(const std::string& prefix = "")
    {
        // A record must already be published; the ASSERT returns from this helper only, and the
        // test goes on with a recorded failure.
        const auto record = currentlyPlaying.value();
        ASSERT_TRUE(record);
        // The subscriptions are stored in watching so they last until the fixture is torn down.
        testing::writeAll(record->statusPublisher, journal, prefix + "status").store(watching);
        testing::writeAll(record->timePublisher, journal, prefix + "time").store(watching);
    }

    // Plays `url` and brings its player to playing, as a real item that loads would.
    void playUntilPlaying(const Url& url)
    {
        dataManager->play(url);
        // A ready item makes the manager call play, and the playing report then moves the session
        // to playing.
        factory->latest()->setItemStatus(AudioPlayerItemStatus::readyToPlay);
        factory->latest()->setTimeControlStatus(AudioTimeControlStatus::playing);
    }

    // Declared first, so the journal is built before, and destroyed after, everything that writes
    // to it.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<ScriptedAudioPlayerServiceFactory> factory =
        std::make_shared<ScriptedAudioPlayerServiceFactory>(journal);
    CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlaying{std::nullopt};
    // The manager publishes on the subject the fixture reads, so watchCurrentRecord sees its
    // records.
    std::shared_ptr<AudioPlaybackDataManagerImp> dataManager =
        std::make_shared<AudioPlaybackDataManagerImp>(factory, currentlyPlaying);
    CancellableSet watching;
    // Declared last, so the record writer subscribes once the manager exists and is the first
    // member torn down.
    AnyCancellable records = testing::writeRecords(dataManager->currentlyPlayingPublisher(), journal);
};

TEST_F(AudioPlaybackDataManagerTest, PlayLoadsTheURLInANewPlayerAndPublishesItsSessionAfterBothFirstReports)
{
    const auto start = mark();
    dataManager->play(firstURL);
    watchCurrentRecord();

    // The record follows the item load, and the watched values are the player's first reports:
    // paused from its default time control, and no time yet.
    EXPECT_THAT(linesSince(start), ElementsAre("player 1: replace item with " + firstURL.text(),
                                               "record: " + firstURL.text(), "status: paused", "time: none"));
    // MediaTime{1, 60} is a sixtieth of a second, the interval the manager asks for periodic time
    // reports.
    EXPECT_EQ(factory->latest()->periodicInterval(), (MediaTime{1, 60}));
}

// One row of the item status table: startsPlaying says whether the manager must call play, and
// statusLines are the status values expected after the report.
struct ItemStatusCase {
    std::string name;
    AudioPlayerItemStatus status;
    std::optional<Error> error;
    bool startsPlaying;
    std::vector<std::string> statusLines;

    // Makes gtest print the case name instead of the raw bytes of the struct.
    friend void PrintTo(const ItemStatusCase& c, std::ostream* out) { *out << c.name; }
};

// The status text renders this error as "not found (HTTP 404): Not Found".
const Error notFound = AudioPlayerItemError{AudioPlayerItemError::Kind::notFound, "Not Found", 404};

class ItemStatusMapping : public AudioPlaybackDataManagerTest, public ::testing::WithParamInterface<ItemStatusCase> {};

TEST_P(ItemStatusMapping, SetsTheSessionStateOrStartsPlaying)
{
    dataManager->play(firstURL);
    watchCurrentRecord();
    // Marked after watching, so the initial status and time lines are not compared.
    const auto start = mark();

    factory->latest()->setItemStatus(GetParam().status, GetParam().error);

    EXPECT_EQ(factory->latest()->playRequested(), GetParam().startsPlaying);
    std::vector<std::string> expected = GetParam().statusLines;
    // The play call is journaled before any status line, so it goes first.
    if (GetParam().startsPlaying) expected.insert(expected.begin(), "player 1: play");
    EXPECT_THAT(linesSince(start), ElementsAreArray(expected));
}

// Only readyToPlay starts playing; unknown counts as a failure like failed, a missing error gets a
// generic text, and a value outside the named statuses gets its own unhandled text even with an
// error present.
INSTANTIATE_TEST_SUITE_P(
    AudioPlaybackDataManager, ItemStatusMapping,
    ::testing::Values(ItemStatusCase{"ReadyToPlay", AudioPlayerItemStatus::readyToPlay, std::nullopt, true, {}},
                      ItemStatusCase{"FailedWithError",
                                     AudioPlayerItemStatus::failed,
                                     notFound,
                                     false,
                                     {"status: failed to load track: not found (HTTP 404): Not Found"}},
                      ItemStatusCase{"FailedWithoutError",
                                     AudioPlayerItemStatus::failed,
                                     std::nullopt,
                                     false,
                                     {"status: failed to load track: unknown player item error"}},
                      ItemStatusCase{"UnknownWithError",
                                     AudioPlayerItemStatus::unknown,
                                     notFound,
                                     false,
                                     {"status: failed to load track: not found (HTTP 404): Not Found"}},
                      ItemStatusCase{"UnknownWithoutError",
                                     AudioPlayerItemStatus::unknown,
                                     std::nullopt,
                                     false,
                                     {"status: failed to load track: unknown player item error"}},
                      ItemStatusCase{"ValueOutsideTheKnownOnes",
                                     static_cast<AudioPlayerItemStatus>(7),
                                     notFound,
                                     false,
                                     {"status: failed to load track: unhandled player item status"}}),
    [](const auto& info) { return info.param.name; });

// One row of the time control table; logged means the report must produce exactly one log entry
// and no journal lines.
struct TimeControlCase {
    std::string name;
    AudioTimeControlStatus status;
    std::optional<std::string> reason;
    std::vector<std::string> lines; // after the report (the test holds the player meanwhile)
    bool logged = false;

    friend void PrintTo(const TimeControlCase& c, std::ostream* out) { *out << c.name; }
};

class TimeControlMapping : public AudioPlaybackDataManagerTest,
                           public ::testing::WithParamInterface<TimeControlCase> {};

TEST_P(TimeControlMapping, SetsTheSessionStateOrEndsIt)
{
    dataManager->play(firstURL);
    watchCurrentRecord();
    const auto start = mark();
    // Captures log entries written during the test, so cases that must not log can be checked for
    // silence.
    const LogCapture capture;

    // latest() returns a temporary shared pointer that lives until this statement ends, so in the
    // no-item case the player is released only after the record is cleared.
    factory->latest()->setTimeControlStatus(GetParam().status, GetParam().reason);

    EXPECT_THAT(linesSince(start), ElementsAreArray(GetParam().lines));
    if (!GetParam().logged) {
        EXPECT_THAT(capture.entries(), IsEmpty());
        return;
    }
    ASSERT_EQ(capture.entries().size(), 1U);
    const LogEntry entry = capture.entries().front();
    // An unhandled status is skipped and only logged, with no properties attached.
    EXPECT_EQ(entry.level, 3);
    EXPECT_EQ(entry.message, "Skipped unhandled timeControlStatus");
    EXPECT_THAT(entry.properties, IsEmpty());
    EXPECT_EQ(entry.source.file, "AudioPlaybackDataManager");
    EXPECT_EQ(entry.source.line, 175);
    EXPECT_EQ(entry.source.function, "callAsFunction(timeControlStatus:waitingReason:stateSubject:stopAction:)");
}

const std::string evaluating(AudioWaitingReason::evaluatingBufferingRate);
const std::string minimizingStalls(AudioWaitingReason::toMinimizeStalls);
const std::string noItem(AudioWaitingReason::noItemToPlay);

// Only waiting with noItemToPlay ends the session, tearing it down as stop does; other known
// reasons give a waiting state, an unknown reason is published with its text, and playing or
// paused ignore any reason.
INSTANTIATE_TEST_SUITE_P(
    AudioPlaybackDataManager, TimeControlMapping,
    ::testing::Values(
        TimeControlCase{"Playing", AudioTimeControlStatus::playing, std::nullopt, {"status: playing"}},
        TimeControlCase{"PlayingWithAReason", AudioTimeControlStatus::playing, evaluating, {"status: playing"}},
        TimeControlCase{"Paused", AudioTimeControlStatus::paused, std::nullopt, {"status: paused"}},
        TimeControlCase{"PausedWithAReason", AudioTimeControlStatus::paused, noItem, {"status: paused"}},
        TimeControlCase{"WaitingWithoutReason",
                        AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                        std::nullopt,
                        {"status: waiting without reason"}},
        TimeControlCase{"WaitingWhileEvaluatingBufferingRate",
                        AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                        evaluating,
                        {"status: waiting"}},
        TimeControlCase{"WaitingToMinimizeStalls",
                        AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                        minimizingStalls,
                        {"status: waiting"}},
        TimeControlCase{"WaitingWithNoItemToPlay",
                        AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                        noItem,
                        {"player 1: replace item with none", "status: paused", "status: finished", "time: none",
                         "time: finished", "player 1: item status observation ended",
                         "player 1: time control observation ended", "player 1: periodic time observation ended",
                         "record: none", "player 1: released"}},
        TimeControlCase{"WaitingForAnotherReason",
                        AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                        "waiting for a new clock",
                        {"status: waiting with unknown reason: waiting for a new clock"}},
        TimeControlCase{"ValueOutsideTheKnownOnes", static_cast<AudioTimeControlStatus>(5), evaluating, {}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(AudioPlaybackDataManagerTest, PublishesEachTickInSeconds)
{
    dataManager->play(firstURL);
    watchCurrentRecord();
    const auto player = factory->latest();
    const auto start = mark();

    // Times divide by the timescale: 150/60 is a 2.5 s duration and 30/60 a 0.5 s tick, giving
    // "time: 0.5/2.5".
    player->setDuration(MediaTime{150, 60});
    player->tick(MediaTime{30, 60});
    // Without a duration the next tick reads "0.75/none"; an indefinite duration is published as
    // nan, so the 60/60 tick gives "1/nan".
    player->setDuration(std::nullopt);
    player->tick(MediaTime{45, 60});
    player->setDuration(MediaTime::indefiniteTime());
    player->tick(MediaTime{60, 60});

    EXPECT_THAT(linesSince(start), ElementsAre("time: 0.5/2.5", "time: 0.75/none", "time: 1/nan"));
}

TEST_F(AudioPlaybackDataManagerTest, StopSilencesThePlayerEndsTheSessionStreamsThenLetsThePlayerGoAndClearsTheRecord)
{
    dataManager->play(firstURL);
    watchCurrentRecord();
    const auto start = mark();

    // Stop clears the item, finishes the status stream then the time stream, ends all three
    // observations, and releases the player before clearing the record.
    dataManager->stop();

    EXPECT_THAT(linesSince(start),
                ElementsAre("player 1: replace item with none", "status: paused", "status: finished", "time: none",
                            "time: finished", "player 1: item status observation ended",
                            "player 1: time control observation ended", "player 1: periodic time observation ended",
                            "player 1: released", "record: none"));
}

TEST_F(AudioPlaybackDataManagerTest, StopWhilePlayingEndsTheSessionOnceThoughThePlayerReportsNoItemToPlay)
{
    playUntilPlaying(firstURL);
    watchCurrentRecord();
    const auto start = mark();

    dataManager->stop();

    // Removing the item of a playing player reports "no item to play", which stops from inside the
    // teardown; the outer teardown then finds everything ended.
    EXPECT_THAT(linesSince(start),
                ElementsAre("player 1: replace item with none", "player 1: replace item with none", "status: paused",
                            "status: finished", "time: none", "time: finished",
                            "player 1: item status observation ended", "player 1: time control observation ended",
                            "player 1: periodic time observation ended", "record: none", "player 1: released"));
}

TEST_F(AudioPlaybackDataManagerTest, StopWithNothingPlayingAndNoRecordSendsNothing)
{
    const auto start = mark();

    dataManager->stop();

    // With no session no player is made, and no record line is written since the subject already
    // holds none.
    EXPECT_THAT(linesSince(start), IsEmpty());
    EXPECT_EQ(factory->madeCount(), 0U);
}

TEST_F(AudioPlaybackDataManagerTest, StopClearsARecordPublishedByAnotherDataManagerOnTheSharedSubject)
{
    // The second manager shares the subject and the player factory, so its record is the one this
    // manager's stop clears.
    const AudioPlaybackDataManagerFactory makeDataManager(currentlyPlaying, factory);
    const auto other = makeDataManager();
    other->play(secondURL);
    const auto start = mark();

    dataManager->stop();

    // Only the record line appears; the other manager's player gets no call.
    EXPECT_THAT(linesSince(start), ElementsAre("record: none"));
}

TEST_F(AudioPlaybackDataManagerTest, PlayingTheSameURLAgainStartsANewSessionWithANewPlayer)
{
    dataManager->play(firstURL);
    watchCurrentRecord("old ");
    const auto start = mark();

    // The same URL is not treated as a repeat: the old session ends fully before player 2 loads
    // it.
    dataManager->play(firstURL);

    EXPECT_THAT(linesSince(start),
                ElementsAre("player 1: replace item with none", "old status: paused", "old status: finished",
                            "old time: none", "old time: finished", "player 1: item status observation ended",
                            "player 1: time control observation ended", "player 1: periodic time observation ended",
                            "player 1: released", "player 2: replace item with " + firstURL.text(),
                            "record: " + firstURL.text()));
}

TEST_F(AudioPlaybackDataManagerTest, PlayingAnotherURLWhilePlayingClearsTheRecordBeforePublishingTheNewOne)
{
    playUntilPlaying(firstURL);
    watchCurrentRecord("old ");
    const auto start = mark();

    dataManager->play(secondURL);

    // Unlike the paused case, the record is cleared before player 1 is released, then player 2
    // loads the new URL and its record is published.
    EXPECT_THAT(linesSince(start),
                ElementsAre("player 1: replace item with none", "player 1: replace item with none",
                            "old status: paused", "old status: finished", "old time: none", "old time: finished",
                            "player 1: item status observation ended", "player 1: time control observation ended",
                            "player 1: periodic time observation ended", "record: none", "player 1: released",
                            "player 2: replace item with " + secondURL.text(), "record: " + secondURL.text()));
    // Player 2 holds only its item status, time control and periodic time observations.
    EXPECT_EQ(factory->service(2)->liveObservations(), 3);
}

TEST_F(AudioPlaybackDataManagerTest, ASubscriberOfAnEndedSessionOnlySeesItsEnd)
{
    dataManager->play(firstURL);
    // Keeps a copy of the first record, whose session the next play replaces.
    const auto ended = *currentlyPlaying.value();
    dataManager->play(secondURL);
    const auto start = mark();

    // A late subscriber to the ended session gets only its completion value, no stale status.
    testing::writeAll(ended.statusPublisher, journal, "status").store(watching);

    EXPECT_THAT(linesSince(start), ElementsAre("status: finished"));
}

TEST_F(AudioPlaybackDataManagerTest, ReleasingTheDataManagerEndsItsRunningSession)
{
    playUntilPlaying(firstURL);
    watchCurrentRecord();
    // The weak pointer shows whether the fixture held the only strong reference.
    const std::weak_ptr<AudioPlaybackDataManagerImp> released = dataManager;
    const auto start = mark();

    // Destroying the manager ends its session in the same order as stop.
    dataManager.reset();

    EXPECT_TRUE(released.expired());
    EXPECT_THAT(linesSince(start),
                ElementsAre("player 1: replace item with none", "status: paused", "status: finished", "time: none",
                            "time: finished", "player 1: item status observation ended",
                            "player 1: time control observation ended", "player 1: periodic time observation ended",
                            "player 1: released", "record: none"));
}

TEST(AudioPlaybackDataManagerFactory, MakesDataManagersWithoutSessionsThatPublishOnOneSubject)
{
    const auto journal = std::make_shared<Journal>();
    const auto players = std::make_shared<ScriptedAudioPlayerServiceFactory>(journal);
    const CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlaying(std::nullopt);
    // Both managers share this subject and player factory, so players are numbered across
    // managers.
    const AudioPlaybackDataManagerFactory makeDataManager(currentlyPlaying, players);

    const auto first = makeDataManager();
    const auto second = makeDataManager();
    ASSERT_NE(first, second);
    // Subscribing writes the current value at once, which is the leading "record: none".
    const AnyCancellable records = testing::writeRecords(second->currentlyPlayingPublisher(), journal);
    first->play(firstURL);
    second->play(secondURL);

    // The second manager's publisher also shows the first manager's record, since both publish on
    // one subject.
    EXPECT_THAT(journal->lines,
                ElementsAre("record: none", "player 1: replace item with " + firstURL.text(),
                            "record: " + firstURL.text(), "player 2: replace item with " + secondURL.text(),
                            "record: " + secondURL.text()));
}

} // namespace
} // namespace zeruv
