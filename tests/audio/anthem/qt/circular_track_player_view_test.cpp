/*
 * Tests CircularTrackPlayerView, a Qt widget that shows a notPlaying, loading or playing state, a
 * progress percentage and a cover image. It asks its owner for a new state through
 * setOnUpdateState instead of changing its state itself. The fixture holds two 68-pixel views that
 * share a ManualMainQueue. player loads images from files through FileImageService. controlled
 * uses a ControlledImageService, which hands over encoded bytes only when a test calls deliver, so
 * the order and thread of arrival are up to the test. Deliveries from another thread wait on the
 * queue until drain runs them. Other tests cover colour tokens, accessibility, layout direction
 * and a golden image of all states.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "audio/anthem/qt/circular_track_player_view.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/image/file_image_service.h"
#include "host/style/default_vov.h"
#include "support/controlled_image_service.h"
#include "support/cover_image_file.h"
#include "views/qt/support/encoded_png.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = CircularTrackPlayerState;

// A solid red image whose size differs from the cover, so tests can tell from its size which image
// was shown.
QImage square(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

class CircularTrackPlayerViewTest : public ::testing::Test {
protected:
    // At 68 by 68 the widget's centre is (34, 34), where the tap helpers press.
    CircularTrackPlayerViewTest() { player.resize(68, 68); }

    std::vector<State> tapRequests()
    {
        std::vector<State> requests;
        // The callback captures a local vector by reference.
        player.setOnUpdateState([&requests](State state) { requests.push_back(state); });
        QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(34, 34));
        // Detaching the callback before returning keeps later taps from writing into the vector
        // after it is gone.
        player.setOnUpdateState(nullptr);
        return requests;
    }

    testing::CoverImageFile cover;
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<testing::ControlledImageService> images = std::make_shared<testing::ControlledImageService>();
    // Reads real files, so tests can check the loaded image against the cover file.
    CircularTrackPlayerView player{queue, std::make_shared<FileImageService>()};
    // Shares the queue with player, so draining it runs both views' pending work.
    CircularTrackPlayerView controlled{queue, images};
};

TEST_F(CircularTrackPlayerViewTest, StartsNotPlayingAtTheStartWithoutAnImage)
{
    EXPECT_EQ(player.state(), State::notPlaying);
    EXPECT_EQ(player.percentage(), 0);
    EXPECT_TRUE(player.playerImage().isNull());
    EXPECT_FALSE(player.isChangingState());
    // The size hint matches the 68-by-68 size set in the fixture.
    EXPECT_EQ(player.sizeHint(), QSize(68, 68));
}

TEST_F(CircularTrackPlayerViewTest, ChangesStateAtOnceOrAnimated)
{
    // Without animation the state changes and no change is left running.
    player.setState(State::loading, false);
    EXPECT_EQ(player.state(), State::loading);
    EXPECT_FALSE(player.isChangingState());

    // With animation the state reads as the new one at once, while isChangingState stays true
    // until the change ends.
    player.setState(State::playing, true);
    EXPECT_EQ(player.state(), State::playing);
    EXPECT_TRUE(player.isChangingState());

    // Asking for the state it has starts nothing, and at once ends a change under way.
    player.setState(State::playing, true);
    EXPECT_TRUE(player.isChangingState());
    player.setState(State::playing, false);
    EXPECT_FALSE(player.isChangingState());
    player.setState(State::playing, true);
    EXPECT_FALSE(player.isChangingState());
}

struct PlaybackCase {
    const char* name;
    AudioPlaybackResult playback;
    State state;
};

class CircularTrackPlayerPlaybackTest : public CircularTrackPlayerViewTest,
                                        public ::testing::WithParamInterface<PlaybackCase> {};

TEST_P(CircularTrackPlayerPlaybackTest, ShowsAPlaybackStatusAnimated)
{
    // From a state that differs from every expected one.
    player.setState(GetParam().state == State::playing ? State::loading : State::playing, false);
    // A playback status is always applied with animation.
    player.setPlaybackState(GetParam().playback);
    EXPECT_EQ(player.state(), GetParam().state);
    EXPECT_TRUE(player.isChangingState());
}

// Waiting shows loading. Paused and a failure to load both show notPlaying.
INSTANTIATE_TEST_SUITE_P(Statuses, CircularTrackPlayerPlaybackTest,
                         ::testing::Values(PlaybackCase{"Waiting", AudioPlaybackStatus::waiting, State::loading},
                                           PlaybackCase{"Playing", AudioPlaybackStatus::playing, State::playing},
                                           PlaybackCase{"Paused", AudioPlaybackStatus::paused, State::notPlaying},
                                           PlaybackCase{"Failed",
                                                        std::unexpected(AudioPlaybackError{
                                                            AudioPlaybackError::FailedToLoadTrack{}}),
                                                        State::notPlaying}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap from notPlaying asks for playing, and a tap from loading or playing asks for notPlaying.
// The state itself stays as it was, so the owner alone changes it.
TEST_F(CircularTrackPlayerViewTest, ATapAsksToPlayWhenNotPlayingAndToStopOtherwiseWithoutChangingTheState)
{
    EXPECT_THAT(tapRequests(), ElementsAre(State::playing));
    EXPECT_EQ(player.state(), State::notPlaying);

    player.setState(State::loading, false);
    EXPECT_THAT(tapRequests(), ElementsAre(State::notPlaying));
    player.setState(State::playing, false);
    EXPECT_THAT(tapRequests(), ElementsAre(State::notPlaying));
    EXPECT_EQ(player.state(), State::playing);
}

// The widget must accept tab focus so keys reach it.
TEST_F(CircularTrackPlayerViewTest, SpaceEnterAndReturnAskAsATapDoes)
{
    std::vector<State> requests;
    player.setOnUpdateState([&requests](State state) { requests.push_back(state); });
    EXPECT_TRUE(player.focusPolicy() & Qt::TabFocus);

    // Space, Return and Enter each ask for playing, while Escape asks nothing, so four keys give
    // three requests.
    for (const auto key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(&player, key);
    player.setState(State::playing, false);
    // From playing, Space asks for notPlaying, as a tap does.
    QTest::keyClick(&player, Qt::Key_Space);

    EXPECT_THAT(requests, ElementsAre(State::playing, State::playing, State::playing, State::notPlaying));
}

// The accessible name is the action a tap would ask for, followed by the track name when there is
// one. Loading reads as Stop, like playing. The pressAction lets assistive tools trigger the same
// request.
TEST_F(CircularTrackPlayerViewTest, AssistiveToolsSeeAButtonNamedForWhatATapAsks)
{
    auto* seen = QAccessible::queryAccessibleInterface(&player);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->role(), QAccessible::PushButton);
    const struct {
        const char* name;
        QString track;
        State state;
        QString accessibleName;
    } cases[] = {
        {"no track, not playing", QString(), State::notPlaying, QStringLiteral("Play")},
        {"not playing", QStringLiteral("Dreams"), State::notPlaying, QStringLiteral("Play Dreams")},
        {"loading", QStringLiteral("Dreams"), State::loading, QStringLiteral("Stop Dreams")},
        {"playing", QStringLiteral("Dreams"), State::playing, QStringLiteral("Stop Dreams")},
        {"another track", QStringLiteral("Landslide"), State::playing, QStringLiteral("Stop Landslide")},
        {"stopped again", QStringLiteral("Landslide"), State::notPlaying, QStringLiteral("Play Landslide")},
    };
    for (const auto& c : cases) {
        player.setTrackName(c.track);
        player.setState(c.state, true);
        EXPECT_EQ(seen->text(QAccessible::Name), c.accessibleName) << c.name;
    }
    EXPECT_TRUE(seen->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// Rendering in right-to-left gives the same image as left-to-right. The image is not symmetric
// under a horizontal flip, so the equality shows the play mark was not mirrored.
TEST_F(CircularTrackPlayerViewTest, ThePlayMarkPointsRightWhicheverWayTheTextRuns)
{
    controlled.resize(68, 68);
    const QImage leftToRight = renderWidget(controlled, {68, 68}, 1);
    controlled.setLayoutDirection(Qt::RightToLeft);

    EXPECT_EQ(renderWidget(controlled, {68, 68}, 1), leftToRight);
    EXPECT_NE(leftToRight, leftToRight.mirrored(true, false));
}

TEST_F(CircularTrackPlayerViewTest, APressThatEndsOutsideIsNoTap)
{
    std::vector<State> requests;
    player.setOnUpdateState([&requests](State state) { requests.push_back(state); });
    QTest::mousePress(&player, Qt::LeftButton, {}, QPoint(34, 34));
    // Releasing at x = 90, outside the 68-pixel widget, cancels the press. A right click is not a
    // tap either.
    QTest::mouseRelease(&player, Qt::LeftButton, {}, QPoint(90, 34));
    QTest::mouseClick(&player, Qt::RightButton, {}, QPoint(34, 34));
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(CircularTrackPlayerViewTest, ShowsTheImageAtTheURLAndThePlaceholderWithoutOne)
{
    // Checked without draining the queue, so a delivery on the test's own thread shows at once.
    player.configurePlayerImage(cover.url());
    EXPECT_EQ(player.playerImage().size(), cover.image.size());
    EXPECT_EQ(player.playerImage().pixelColor(10, 10), cover.image.pixelColor(10, 10));

    // No URL brings back the placeholder, which is a null image.
    player.configurePlayerImage(std::nullopt);
    EXPECT_TRUE(player.playerImage().isNull());
}

TEST_F(CircularTrackPlayerViewTest, AnImageThatCannotBeHadIsLoggedAndLeavesThePlaceholder)
{
    const LogCapture capture;
    player.configurePlayerImage(cover.url());
    // A URL that cannot be loaded clears the earlier image instead of keeping it, and logs a
    // single entry.
    player.configurePlayerImage(cover.missingURL());

    EXPECT_TRUE(player.playerImage().isNull());
    ASSERT_EQ(capture.entries().size(), 1U);
    EXPECT_EQ(capture.entries()[0].level, 5);
    EXPECT_EQ(capture.entries()[0].message, "Player image could not be loaded");
}

TEST_F(CircularTrackPlayerViewTest, DataThatIsNoImageIsLogged)
{
    const LogCapture capture;
    controlled.configurePlayerImage(cover.url());
    // Two bytes that do not decode as an image leave the placeholder and log a single decode
    // message.
    images->deliver(cover.url(), EncodedImage{std::byte{1}, std::byte{2}});

    EXPECT_TRUE(controlled.playerImage().isNull());
    ASSERT_EQ(capture.entries().size(), 1U);
    EXPECT_EQ(capture.entries()[0].message, "Player image could not be decoded");
}

TEST_F(CircularTrackPlayerViewTest, TheLatestImageAskedForWinsWhateverArrivesFirst)
{
    const auto first = *Url::parse("https://i.example.com/first.png");

    // Asks for first, then for the cover. The cover arrives first and first arrives last, yet the
    // late first image is ignored because it is no longer the latest request.
    controlled.configurePlayerImage(first);
    controlled.configurePlayerImage(cover.url());
    images->deliver(cover.url(), testing::encodedPng(cover.image));
    images->deliver(first, testing::encodedPng(square(10)));

    EXPECT_EQ(controlled.playerImage().size(), cover.image.size());
}

TEST_F(CircularTrackPlayerViewTest, AnImageFromAnotherThreadShowsOnTheMainQueueUnlessALaterOneWasAskedFor)
{
    const auto first = *Url::parse("https://i.example.com/first.png");
    controlled.configurePlayerImage(first);
    // A delivery from another thread is queued, so the view stays empty until drain runs it on the
    // queue.
    std::thread([&] { images->deliver(first, testing::encodedPng(square(10))); }).join();
    EXPECT_TRUE(controlled.playerImage().isNull());
    queue->drain();
    EXPECT_EQ(controlled.playerImage().size(), QSize(10, 10));

    controlled.configurePlayerImage(first);
    std::thread([&] { images->deliver(first, testing::encodedPng(square(10))); }).join();
    // A newer request made before the drain causes the queued image for first to be discarded when
    // it runs.
    controlled.configurePlayerImage(cover.url());
    queue->drain();
    EXPECT_TRUE(controlled.playerImage().isNull());
}

TEST_F(CircularTrackPlayerViewTest, AnImageFromAnotherThreadShowsOnTheApplicationThread)
{
    // QtMainQueue posts work to the application thread, so the image appears only once posted
    // events are processed.
    CircularTrackPlayerView onQt(std::make_shared<QtMainQueue>(), images);
    onQt.configurePlayerImage(cover.url());
    std::thread([&] { images->deliver(cover.url(), testing::encodedPng(cover.image)); }).join();
    EXPECT_TRUE(onQt.playerImage().isNull());

    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(onQt.playerImage().size(), cover.image.size());
}

TEST_F(CircularTrackPlayerViewTest, ColoursFollowTheTokensWhileSetUp)
{
    DefaultVOV vov;
    vov.setColor(VOVColorKey::profileSpotifyPlaybackIcon, Color::fromRgb(0x111111));
    // The returned tokens keep the colours bound to the VOV keys. Colours not set on the VOV come
    // from DefaultVOV::defaultColor.
    auto tokens = player.setupWithUIEngine(vov, VOVColorKey::profileSpotifyPlaybackIcon,
                                           VOVColorKey::profileSpotifyPlaybackBackground);
    EXPECT_EQ(player.iconColor(), Color::fromRgb(0x111111));
    EXPECT_EQ(player.iconBackgroundColor(), DefaultVOV::defaultColor(VOVColorKey::profileSpotifyPlaybackBackground));

    vov.setColor(VOVColorKey::profileSpotifyPlaybackBackground, Color::fromRgb(0x222222));
    EXPECT_EQ(player.iconBackgroundColor(), Color::fromRgb(0x222222));

    // Clearing the tokens unbinds the colours, so a later change leaves the icon colour as it was.
    tokens.clear();
    vov.setColor(VOVColorKey::profileSpotifyPlaybackIcon, Color::fromRgb(0x333333));
    EXPECT_EQ(player.iconColor(), Color::fromRgb(0x111111));
}

TEST_F(CircularTrackPlayerViewTest, LooksAsRecordedInEachState)
{
    DefaultVOV vov;
    QWidget row;
    row.setStyleSheet(QStringLiteral("background: white;"));
    // The layout and each view are parented into row, so Qt deletes them with it.
    auto* layout = new QHBoxLayout(&row);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    // Keeps each view's colour tokens alive until the image has been rendered.
    std::vector<CancellableSet> styles;
    // Each view is fixed at 68 pixels with a corner radius of 8 and its state set without
    // animation, so the rendering matches the recording from the first frame.
    const auto add = [&](State state, double percentage, bool withCover) {
        auto* view = new CircularTrackPlayerView(queue, std::make_shared<FileImageService>());
        view->setFixedSize(68, 68);
        view->setCornerRadius(8);
        styles.push_back(view->setupWithUIEngine(vov, VOVColorKey::profileSpotifyPlaybackIcon,
                                                 VOVColorKey::profileSpotifyPlaybackBackground));
        if (withCover) view->configurePlayerImage(cover.url());
        view->setState(state, false);
        view->setPercentage(percentage);
        layout->addWidget(view);
    };
    add(State::notPlaying, 0, true);
    add(State::loading, 0, true);
    // A partial progress of 0.4 so the recording shows a progress arc.
    add(State::playing, 0.4, true);
    // The last view has no cover, which shows the placeholder.
    add(State::notPlaying, 0, false);

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(renderWidget(row, {320, 84}), "circular_track_player_view"));
}

} // namespace
} // namespace zeruv
