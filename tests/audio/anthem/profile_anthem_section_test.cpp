/*
 * Tests ProfileAnthemBuilderImp against the fakes in AnthemSectionDependency: a data manager that
 * publishes anthem results per user, a view factory that records each view made and its latest
 * view state, scripted audio players, and a shared journal. Building a section subscribes it to
 * the user's anthem. Each published value becomes a view state and a visibility report to the
 * listener, and taps sent through the view's receiver create and drive a player. The player's
 * statuses come back through the view state's trackPlaybackStatePublisher. The journal interleaves
 * the players' calls with what watchPlayback writes, so tests can assert the exact order of
 * events.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/anthem/anthem_check_section_visibility_action.h"
#include "audio/anthem/profile_anthem_builder_imp.h"
#include "doubles/journal_writers.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "host/api_error.h"
#include "support/anthem_section_dependency.h"

namespace zeruv {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace zeruv::testing;

// Two preview URLs let tests tell from the journal which track's preview was loaded into a player.
const Url previewURL = *Url::parse("https://p.scdn.example/previews/dreams.mp3");
const Url otherPreviewURL = *Url::parse("https://p.scdn.example/previews/landslide.mp3");

// Every field is set, so each case can remove or change one field and see its effect alone.
ProfileDetailTrack fullTrack()
{
    return {
        .name = "Dreams",
        .artists = std::vector<std::string>{"Fleetwood Mac"},
        .album = "Rumours",
        .uri = Url::parse("spotify:track:0ofHAoxe9vBkTCp2UQIavz"),
        .previewURL = previewURL,
        .albumArt = "https://i.scdn.example/rumours.jpg",
    };
}

// Wraps a track as a successful, present anthem result, as the data manager publishes it.
FakeAnthemDataManager::Value anthemOf(ProfileDetailTrack track)
{
    return std::optional(ProfileDetailAnthem{std::move(track)});
}

// Keeps every visibility report in arrival order, so tests can check the whole sequence.
class SpyAnthemListener final : public ProfileAnthemListener {
public:
    void didUpdateSectionVisibility(ProfileSectionType type, bool isLoaded) override
    {
        reports.push_back({type, isLoaded});
    }
    std::vector<std::pair<ProfileSectionType, bool>> reports;
};

// Only a section listener, not one of the anthem section.
class PlainSectionListener final : public ProfileSectionListener {
public:
    void didUpdateSectionVisibility(ProfileSectionType /*type*/, bool /*isLoaded*/) override { ++calls; }
    int calls = 0;
};

// The report an anthem section sends, so expectations read as a list of loaded flags.
std::pair<ProfileSectionType, bool> anthemReport(bool isLoaded)
{
    return {ProfileSectionType::anthem, isLoaded};
}

class ProfileAnthemSectionTest : public ::testing::Test {
protected:
    // The listener is passed weakly, so the section does not keep the fixture's listener alive.
    ProfileSectionBuildResult buildSection(const std::string& userID = "u1")
    {
        return builder.build(std::weak_ptr<ProfileAnthemListener>(listener), userID);
    }

    void publish(const FakeAnthemDataManager::Value& value, const std::string& userID = "u1")
    {
        dependency->dataManager->publish(userID, value);
    }

    // Absent until the section has turned a published anthem into a view state.
    std::optional<ProfileAnthemViewState> viewState() const { return dependency->views->currentViewState(); }

    // Writes what the view would follow: "stream: none", or the stream's statuses as "status: ...".
    void watchPlayback()
    {
        // Fails the test early when there is no view state or no playback publisher, because there
        // is nothing to watch.
        const auto state = viewState();
        ASSERT_TRUE(state && state->trackPlaybackStatePublisher);
        state->trackPlaybackStatePublisher
            ->sink([this](const std::optional<TrackStream>& stream) {
                if (!stream) {
                    journal()->write("stream: none");
                    return;
                }
                // Both this inner subscription and the outer one go into watching, so each stream
                // stays observed until the fixture is destroyed.
                writeAll(stream->statusPublisher, journal(), "status").store(watching);
            })
            .store(watching);
    }

    // Brings the latest player to playing, as a preview that loads would.
    void latestPlayerPlays()
    {
        // Item readiness comes first and time control second, the order in which a loading preview
        // reports them.
        dependency->players->latest()->setItemStatus(AudioPlayerItemStatus::readyToPlay);
        dependency->players->latest()->setTimeControlStatus(AudioTimeControlStatus::playing);
    }

    const std::shared_ptr<Journal>& journal() const { return dependency->journal; }

    // Shared with the builder, so tests reach the same fakes the section uses.
    const std::shared_ptr<AnthemSectionDependency> dependency = std::make_shared<AnthemSectionDependency>();
    const std::shared_ptr<SpyAnthemListener> listener = std::make_shared<SpyAnthemListener>();
    ProfileAnthemBuilderImp builder{dependency};
    // Holds the watchPlayback subscriptions for the whole test.
    CancellableSet watching;
};

TEST_F(ProfileAnthemSectionTest, IsAnAnthemSectionWithTheHostsViewStyleAndImages)
{
    // This flag should reach the view factory as isDeprecatedDesignSystemCoverageEnabled.
    dependency->designSystem = true;
    const auto [flow, isLoaded] = buildSection();

    EXPECT_EQ(flow->sectionType(), ProfileSectionType::anthem);
    // Building does not start the flow, and no player is made before a tap.
    EXPECT_FALSE(flow->isStarted());
    ASSERT_EQ(dependency->views->made.size(), 1U);
    const auto& made = dependency->views->made[0];
    EXPECT_EQ(flow->viewControllable(), made.view.lock());
    EXPECT_EQ(made.imageService, dependency->images);
    EXPECT_EQ(made.vov, dependency->styles);
    EXPECT_TRUE(made.isDeprecatedDesignSystemCoverageEnabled);
    EXPECT_NE(dependency->views->receiver(), nullptr);
    EXPECT_EQ(dependency->players->madeCount(), 0U);
}

struct ViewStateCase {
    const char* name;
    // Edits a copy of fullTrack so each case differs from the whole track in one field.
    void (*change)(ProfileDetailTrack&);
    std::optional<std::string> trackName;
    std::optional<std::string> artist;
    std::optional<std::string> albumArtURL;
    bool hasPlayback;
};

class ProfileAnthemViewStateTest : public ProfileAnthemSectionTest,
                                   public ::testing::WithParamInterface<ViewStateCase> {};

TEST_P(ProfileAnthemViewStateTest, ShowsTheTrack)
{
    auto track = fullTrack();
    // Applies the case's change before building, and publishing happens only after the section
    // exists.
    GetParam().change(track);
    const auto section = buildSection();
    publish(anthemOf(track));

    const auto state = viewState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->trackName, GetParam().trackName);
    EXPECT_EQ(state->artist, GetParam().artist);
    // Album art is compared as text, and a value that does not parse as a URL comes out absent.
    EXPECT_EQ(state->albumArtURL.transform([](const Url& url) { return url.text(); }), GetParam().albumArtURL);
    EXPECT_EQ(state->trackPlaybackStatePublisher.has_value(), GetParam().hasPlayback);
}

// Artists are joined with a comma and a space. An empty list gives an empty string, while a
// missing list gives no artist. Art that is not a URL is dropped. Only a missing preview removes
// the playback publisher, and only a missing name removes the track name.
INSTANTIATE_TEST_SUITE_P(
    Tracks, ProfileAnthemViewStateTest,
    ::testing::Values(ViewStateCase{"Whole", [](ProfileDetailTrack&) {}, "Dreams", "Fleetwood Mac",
                                    "https://i.scdn.example/rumours.jpg", true},
                      ViewStateCase{"TwoArtists",
                                    [](ProfileDetailTrack& t) {
                                        t.artists = std::vector<std::string>{"Lindsey", "Stevie"};
                                    },
                                    "Dreams", "Lindsey, Stevie", "https://i.scdn.example/rumours.jpg", true},
                      ViewStateCase{"NoArtistList", [](ProfileDetailTrack& t) { t.artists.reset(); }, "Dreams",
                                    std::nullopt, "https://i.scdn.example/rumours.jpg", true},
                      ViewStateCase{"EmptyArtistList",
                                    [](ProfileDetailTrack& t) { t.artists = std::vector<std::string>{}; }, "Dreams", "",
                                    "https://i.scdn.example/rumours.jpg", true},
                      ViewStateCase{"AlbumArtNotAURL", [](ProfileDetailTrack& t) { t.albumArt = "rumours cover.jpg"; },
                                    "Dreams", "Fleetwood Mac", std::nullopt, true},
                      ViewStateCase{"NoAlbumArt", [](ProfileDetailTrack& t) { t.albumArt.reset(); }, "Dreams",
                                    "Fleetwood Mac", std::nullopt, true},
                      ViewStateCase{"NoPreview", [](ProfileDetailTrack& t) { t.previewURL.reset(); }, "Dreams",
                                    "Fleetwood Mac", "https://i.scdn.example/rumours.jpg", false},
                      ViewStateCase{"NoName", [](ProfileDetailTrack& t) { t.name.reset(); }, std::nullopt,
                                    "Fleetwood Mac", "https://i.scdn.example/rumours.jpg", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A value published before the build is shown at once. After that the latest anthem is kept
// through a server failure and through a later absent result.
TEST_F(ProfileAnthemSectionTest, FollowsTheAnthemFromTheMomentItIsBuiltAndKeepsItThroughFailuresAndAbsence)
{
    auto earlier = fullTrack();
    earlier.name = "Landslide";
    publish(anthemOf(earlier));
    const auto section = buildSection();
    EXPECT_EQ(viewState()->trackName, "Landslide");

    publish(anthemOf(fullTrack()));
    EXPECT_EQ(viewState()->trackName, "Dreams");
    publish(std::unexpected(APIError{500, "server"}));
    publish(std::nullopt);
    EXPECT_EQ(viewState()->trackName, "Dreams");
}

// Failures and absent results never produce a view state.
TEST_F(ProfileAnthemSectionTest, WithoutAnyAnthemTheViewStateStaysAbsent)
{
    const auto section = buildSection();
    publish(std::unexpected(APIError{404, "missing"}));
    publish(std::nullopt);
    EXPECT_EQ(viewState(), std::nullopt);
}

// end stops the flow, but the section keeps the view state in step with new anthems until it is
// destroyed.
TEST_F(ProfileAnthemSectionTest, KeepsFollowingTheAnthemOnceEndedUntilItIsReleased)
{
    const auto [flow, isLoaded] = buildSection();
    publish(anthemOf(fullTrack()));
    flow->start();
    flow->end();

    auto later = fullTrack();
    later.name = "Landslide";
    publish(anthemOf(later));
    EXPECT_EQ(viewState()->trackName, "Landslide");
}

// Trace: build with nothing yet gives false. The full track gives true. start adds nothing. The
// nameless track gives false, the full track again gives true, and after end the nameless one
// gives false. The loaded flag follows whether the track has a name.
TEST_F(ProfileAnthemSectionTest, ReportsEveryChangeFromItsBuildToItsReleaseStartedOrNot)
{
    const auto [flow, isLoaded] = buildSection();
    publish(anthemOf(fullTrack()));

    flow->start();
    auto nameless = fullTrack();
    nameless.name.reset();
    publish(anthemOf(nameless));
    publish(anthemOf(fullTrack()));
    flow->end();
    publish(anthemOf(nameless));

    EXPECT_THAT(listener->reports, ElementsAre(anthemReport(false), anthemReport(true), anthemReport(false),
                                               anthemReport(true), anthemReport(false)));
}

struct FirstReportCase {
    const char* name;
    // nullopt here means nothing is published at all, which differs from publishing an absent
    // anthem.
    std::optional<FakeAnthemDataManager::Value> published;
    bool isLoaded;
};

class ProfileAnthemFirstReportTest : public ProfileAnthemSectionTest,
                                     public ::testing::WithParamInterface<FirstReportCase> {};

TEST_P(ProfileAnthemFirstReportTest, IsShownAtOnceExactlyWhenANamedTrackIsKnownWhenBuilt)
{
    // Publishing happens before the build, so the first report reflects what the data manager
    // already holds.
    if (GetParam().published) publish(*GetParam().published);
    const auto [flow, isLoaded] = buildSection();
    EXPECT_EQ(isLoaded, GetParam().isLoaded);
    // Building always sends exactly one report, and it matches the loaded flag that build returns.
    EXPECT_THAT(listener->reports, ElementsAre(anthemReport(GetParam().isLoaded)));
}

ProfileDetailTrack namelessWithPreview()
{
    auto track = fullTrack();
    track.name.reset();
    return track;
}

// Only a name, to show that a name alone makes the section loaded.
ProfileDetailTrack namedWithoutAnythingElse()
{
    return {.name = "Dreams"};
}

// A nameless track with a preview is not loaded, while a named track with nothing else is.
INSTANTIATE_TEST_SUITE_P(
    Anthems, ProfileAnthemFirstReportTest,
    ::testing::Values(FirstReportCase{"NothingYet", std::nullopt, false},
                      FirstReportCase{"NoAnthem", FakeAnthemDataManager::Value(std::nullopt), false},
                      FirstReportCase{"Failure", FakeAnthemDataManager::Value(std::unexpected(APIError{500, ""})),
                                      false},
                      FirstReportCase{"NamelessTrackWithPreview", anthemOf(namelessWithPreview()), false},
                      FirstReportCase{"NamedTrackAlone", anthemOf(namedWithoutAnythingElse()), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Built through the base ProfileSectionBuilder interface. The spy listener is passed as a
// ProfileSectionListener, yet it still receives reports, while the plain listener receives none.
TEST_F(ProfileAnthemSectionTest, AsAScreenSectionReportsOnlyToAnAnthemListener)
{
    publish(anthemOf(fullTrack()));
    const auto plain = std::make_shared<PlainSectionListener>();
    ProfileSectionBuilder& sectionBuilder = builder;

    const auto plainSection = sectionBuilder.build(std::weak_ptr<ProfileSectionListener>(plain), "u1");
    plainSection.flow->start();
    const auto anthemSection = sectionBuilder.build(std::weak_ptr<ProfileSectionListener>(listener), "u1");
    anthemSection.flow->start();

    EXPECT_EQ(plain->calls, 0);
    // The one report comes from the second build. start sends nothing further.
    EXPECT_THAT(listener->reports, ElementsAre(anthemReport(true)));
    plainSection.flow->end();
    anthemSection.flow->end();
}

// The journal starts with "stream: none", because no player exists before the tap. A play tap
// creates player 1 and loads the preview, and the stop tap ends with the stream back to none and
// the player released.
TEST_F(ProfileAnthemSectionTest, PlayAndStopTapsPlayThePreviewThatTheViewStateFollows)
{
    publish(anthemOf(fullTrack()));
    const auto [flow, isLoaded] = buildSection();
    flow->start();
    watchPlayback();

    dependency->views->receiver()->didTapPlay();
    latestPlayerPlays();
    dependency->views->receiver()->didTapStop();

    // Taking the item from a player asked to play makes it wait with nothing to play, which stops
    // the session once more from inside the stop.
    EXPECT_THAT(journal()->lines,
                ElementsAre("stream: none", "player 1: replace item with " + previewURL.text(), "status: paused",
                            "player 1: play", "status: playing", "player 1: replace item with none",
                            "player 1: replace item with none", "status: paused", "status: finished",
                            "player 1: item status observation ended", "player 1: time control observation ended",
                            "player 1: periodic time observation ended", "stream: none", "player 1: released"));
    // Ended after the assertions, so that ending adds nothing to the checked journal.
    flow->end();
}

// The play tap uses the anthem published after start, not the one present when the section was
// built.
TEST_F(ProfileAnthemSectionTest, PlaysThePreviewOfTheLatestAnthemAndNothingWhenItHasNone)
{
    publish(anthemOf(fullTrack()));
    const auto [flow, isLoaded] = buildSection();
    flow->start();
    auto other = fullTrack();
    other.previewURL = otherPreviewURL;
    publish(anthemOf(other));

    dependency->views->receiver()->didTapPlay();
    EXPECT_THAT(journal()->lines, Contains("player 1: replace item with " + otherPreviewURL.text()));

    auto withoutPreview = fullTrack();
    withoutPreview.previewURL.reset();
    publish(anthemOf(withoutPreview));
    // Stopping releases player 1. After that, a play tap on an anthem with no preview creates no
    // second player.
    dependency->views->receiver()->didTapStop();
    dependency->views->receiver()->didTapPlay();
    EXPECT_EQ(dependency->players->madeCount(), 1U);
    flow->end();
}

// Tapping the full-track button writes no journal line and sends no report beyond the build's.
TEST_F(ProfileAnthemSectionTest, TheFullTrackButtonChangesNothing)
{
    publish(anthemOf(fullTrack()));
    const auto [flow, isLoaded] = buildSection();
    flow->start();
    dependency->views->receiver()->didTapPlayFullTrack();
    EXPECT_THAT(journal()->lines, IsEmpty());
    EXPECT_THAT(listener->reports, ElementsAre(anthemReport(true)));
    flow->end();
}

// The tracker's scope encloses the section's whole life, so noLeakedNodes checks that ending and
// destroying it frees every node.
TEST_F(ProfileAnthemSectionTest, EndingTheSectionWhilePlayingSilencesItAndLeavesNothingAlive)
{
    publish(anthemOf(fullTrack()));
    {
        const LeakTracker tracker;
        {
            const auto [flow, isLoaded] = buildSection();
            flow->start();
            dependency->views->receiver()->didTapPlay();
            latestPlayerPlays();
            // Clears the play-up lines, so the expectation below covers only what end does.
            journal()->lines.clear();

            flow->end();
            EXPECT_THAT(journal()->lines,
                        ElementsAre("player 1: replace item with none", "player 1: replace item with none",
                                    "player 1: item status observation ended",
                                    "player 1: time control observation ended",
                                    "player 1: periodic time observation ended", "player 1: released"));
            // After end the fake holds no latest player, so end released it.
            EXPECT_EQ(dependency->players->latest(), nullptr);
        }
        EXPECT_TRUE(noLeakedNodes(tracker));
    }
    // Checked after every strong reference has gone out of scope, so the view the factory made no
    // longer exists.
    EXPECT_EQ(dependency->views->made.back().view.lock(), nullptr);
}

// The check returns false even for a default profile, so this action does not decide visibility
// from profile data.
TEST(AnthemCheckSectionVisibilityActionTest, NeverDecidesFromTheProfile)
{
    const AnthemCheckSectionVisibilityAction check;
    EXPECT_FALSE(check(ProfileDetailUser{}));
}

} // namespace
} // namespace zeruv
