/*
 * Renders the profile screen that the demo host builds at phone sizes, compares the results with
 * recorded golden images, and checks that tearing the screen down leaves no tracked nodes. The
 * fixture builds one QtHost over a hidden window with a fixed locale, time zone and clock, silent
 * audio and reduced motion. It turns on the interests, experiences, tagline and Spotify switches
 * and writes two photos into a temporary directory for Ada's profile. Each test builds a
 * ProfileScreen, publishes the profile and the host's records, runs pending Qt events with
 * settle(), then renders or inspects the widget tree. Records are published from a separate,
 * joined thread, so the screen receives them from a thread other than its own before settle()
 * runs.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "adapters/qt/share/desktop_share_activities.h"
#include "demo/app/demo_environment.h"
#include "demo/app/screen_listener.h"
#include "demo/host/profile_screen.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "host/analytics/recording_analytics_service.h"
#include "host/domain/domain_json.h"
#include "host/domain/spotify.h"
#include "host/localization/default_translation_bundle.h"
#include "host/storage/in_memory_value_store.h"
#include "profile_info/fixed_clock.h"
#include "section_contract/config/profile_detail.h"
#include "views/qt/support/golden_images.h"
#include "views/qt/support/landscape_photo.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

// The whole screen as the demo host builds it: the module's entry builder over the host's Qt
// views, the photo carousel and the action-button row, with photos read from files. Motion is
// reduced, so every change shows at once.
class ProfileScreenTest : public ::testing::Test {
protected:
    // Size used for most renderings and for the shown window in the leak test: 390 wide, 844 tall.
    static constexpr QSize phone{390, 844};
    // A phone's width, tall enough to show every section without scrolling.
    static constexpr QSize tallPhone{390, 1300};

    // Every setting here is fixed, so rendered text that depends on locale, zone or time comes out
    // the same wherever the test runs.
    ProfileScreenTest()
    {
        // The settings read window and analytics, and the photos are already written. All of them
        // are members initialized before this body runs, because only host is assigned here.
        host = std::make_shared<QtHost>(
            QtHostSettings{.window = &window,
                           .currentUserID = "viewer",
                           .locale = icu::Locale("en_US"),
                           .timeZone = "Europe/Berlin",
                           .translations = std::make_shared<DefaultTranslationBundle>(),
                           .viewerStore = std::make_shared<InMemoryValueStore>(),
                           .shareActivities = std::make_shared<DesktopShareActivities>(),
                           .switches = {{ProfileDetail::isInterestsSectionEnabled().storedKey(), true},
                                        {ProfileDetail::isExperiencesSectionEnabled().storedKey(), true},
                                        {ProfileDetail::isTaglineEnabled().storedKey(), true},
                                        {Spotify::isEnabled().storedKey(), true}},
                           .reducesMotion = true,
                           .audioOutput = AudioOutput::silent,
                           .clock = std::make_shared<FixedClock>(utc(2026, 6, 1, 12)),
                           .images = nullptr,
                           .analytics = analytics});
        // The viewer stores interest "i2" Coffee, which ada() also lists. EXPECT_TRUE turns a
        // failed store into a visible failure instead of a quietly different rendering.
        EXPECT_TRUE(host->viewer().setInterests(Interests{.interests = {{.id = "i2", .name = "Coffee"}}}));
    }

    Url writePhoto(const QString& name, const QImage& image) const
    {
        const auto path = photos.filePath(name);
        image.save(path);
        return *Url::parse("file://" + path.toStdString());
    }

    // ada(false) yields only the ID, first name and the sunset photo. ada() adds the lake photo,
    // the verified flag, three interests, a tagline and a two-episode series whose images reuse
    // both photos.
    ProfileDetailUser ada(bool everything = true) const
    {
        ProfileDetailUser user{.userID = "ada", .firstName = "Ada"};
        user.sortedMediaAssets.push_back({.kind = MediaAsset::Kind::image, .url = sunset, .width = 400, .height = 500});
        if (!everything) return user;
        user.sortedMediaAssets.push_back({.kind = MediaAsset::Kind::image, .url = lake, .width = 400, .height = 500});
        user.isVerified = true;
        user.interests = {
            {.id = "i1", .name = "Climbing"}, {.id = "i2", .name = "Coffee"}, {.id = "i3", .name = "Architecture"}};
        user.taglines = {{.id = "t1", .text = "Ask me about the Dolomites"}};
        user.series = Series{.episodes = {{.number = 1, .title = "Sunrise hike", .imageUrl = sunset},
                                          {.number = 2, .title = "Long coffee", .imageUrl = lake}},
                             .title = "Weekends"};
        return user;
    }

    // The records the host delivers after the profile, from a thread of its own.
    void deliverAdasRecordsFromAnotherThread()
    {
        // The thread is joined before the method returns, so the captured this, host and lake stay
        // valid. Only the publishing runs off the test thread.
        std::thread([this] {
            ProfileDetailUserInfo info;
            info.firstName = "Ada";
            info.birthDate = utc(1996, 3, 2);
            info.job = "Product designer";
            info.school = "Northwind School of Design";
            info.distanceInMiles = 2;
            // Each record store is keyed by the user ID "ada", the same ID the profile carries.
            host->infoRecords().records.publish("ada", info);
            host->bioRecords().records.publish(
                "ada", std::optional<std::string>("Weekend climber, weekday pixel pusher. Looking for someone to "
                                                  "share a long hike and a short coffee."));
            ProfileDetailTrack track{.name = "Morning Light",
                                     .artists = std::vector<std::string>{"The Harbour Lines"},
                                     .album = "Tides",
                                     .previewURL = Url::parse("file:///nonexistent/preview.wav"),
                                     .albumArt = lake.text()};
            host->anthemRecords().records.publish("ada", ProfileDetailAnthem{track});
        }).join();
    }

    // A single processEvents pass may leave events posted by handlers it ran. Eight passes give
    // such follow-up work further rounds to finish before a test renders or asserts.
    static void settle()
    {
        for (int round = 0; round < 8; ++round) QCoreApplication::processEvents();
    }

    // Renders the current view at phone size.
    QImage rendering() const { return renderWidget(screen->view(), phone); }

    // Finds the screen's scroll area by the object name "scrollView" and returns its vertical bar.
    QScrollBar& scrollBar() const
    {
        auto* scroll = screen->view().findChild<QScrollArea*>(QStringLiteral("scrollView"));
        EXPECT_NE(scroll, nullptr);
        return *scroll->verticalScrollBar();
    }

    // Setting the value to maximum() shows the bottom of the column.
    void scrollToTheEnd() const { scrollBar().setValue(scrollBar().maximum()); }

    // Declared before sunset and lake, whose initializers write files into it; reordering these
    // members would write into a directory not yet made.
    QTemporaryDir photos;
    const Url sunset = writePhoto(QStringLiteral("sunset.png"), sunsetPhoto());
    const Url lake = writePhoto(QStringLiteral("lake.png"), lakePhoto());
    // Handed to the host and, in the leak test, used as the parent the screen's view is shown in.
    QWidget window;
    const std::shared_ptr<RecordingAnalyticsService> analytics = std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<QtHost> host;
    // Nobody acts on what the user decides here.
    const std::shared_ptr<ScreenListener> listener = std::make_shared<ScreenListener>([](std::string_view) {});
    // Declared last, so it is destroyed first, before host, window and the photo directory.
    std::unique_ptr<ProfileScreen> screen;
};

// Records reach a screen that already has the profile and has been laid out once. The golden check
// uses the tall size so every section appears without scrolling.
TEST_F(ProfileScreenTest, AFullProfileWhoseRecordsArriveAfterTheScreenIsUpLooksAsRecorded)
{
    screen = std::make_unique<ProfileScreen>(host, demoScreenConfig(), listener, ada());
    // This first render lays out the screen with the profile alone, so the records that follow
    // change a screen that is already shown.
    renderWidget(screen->view(), phone);
    deliverAdasRecordsFromAnotherThread();
    settle();

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(renderWidget(screen->view(), tallPhone), "profile_screen_full"));
}

TEST_F(ProfileScreenTest, AProfileWithOnlyANameAndAPhotoLooksAsRecorded)
{
    // Starts with no profile; the sparse one arrives through the screen's own profile publisher
    // after the first render.
    screen = std::make_unique<ProfileScreen>(host, demoScreenConfig(), listener, std::nullopt);
    renderWidget(screen->view(), phone);
    screen->profile().publish(ada(false));
    // A record with a name only has no attribute lines: the identity section stays out of the column.
    ProfileDetailUserInfo nameOnly;
    nameOnly.firstName = "Ada";
    // Published after the profile, so the screen has to take the identity section back out of a
    // column it already built.
    host->infoRecords().records.publish("ada", nameOnly);
    settle();

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(rendering(), "profile_screen_sparse"));
}

// Everything is delivered and settled before the first render. The share button is then clicked
// and the column scrolled to its end before the image is taken.
TEST_F(ProfileScreenTest, WhileTheShareLinkIsMadeTheShareButtonWaitsAsRecorded)
{
    screen = std::make_unique<ProfileScreen>(host, demoScreenConfig(), listener, ada());
    deliverAdasRecordsFromAnotherThread();
    settle();
    renderWidget(screen->view(), phone);

    auto* share = screen->view().findChild<QAbstractButton*>(QStringLiteral("recommend_to_friend_button"));
    ASSERT_NE(share, nullptr);
    share->click();
    scrollToTheEnd();
    settle();

    // After settle() the button is still disabled, so the recorded image captures the waiting
    // state.
    EXPECT_FALSE(share->isEnabled());
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(rendering(), "profile_screen_loading_share"));
}

TEST_F(ProfileScreenTest, AScreenShownScrolledAndEndedLeavesNothingBehind)
{
    // Created before the screen, so the tracker covers every node the screen makes.
    LeakTracker tracker;
    screen = std::make_unique<ProfileScreen>(host, demoScreenConfig(), listener, std::nullopt);
    // Parenting the view to a shown, sized window gives the scroll area real geometry; the
    // ASSERT_GT below confirms the scroll actually moved.
    screen->view().setParent(&window);
    window.resize(phone);
    window.show();
    screen->profile().publish(ada());
    deliverAdasRecordsFromAnotherThread();
    settle();
    scrollToTheEnd();
    settle();
    ASSERT_GT(scrollBar().value(), 0);

    // Detaching the view first means the window no longer holds it as a child when the screen is
    // released.
    screen->view().setParent(nullptr);
    screen.reset();
    // The host is dropped too, so anything still tracked after settling counts as a leak.
    host.reset();
    settle();

    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
