/*
 * Checks the profile anthem section's Qt controller from outside. Each test drives the fixture's
 * subjects (view states, the optional track stream, its status and its time) and reads back the
 * widgets' layout, texts, styles, player state, accessible readings, and the taps that reach a spy
 * receiver. The fixture builds the controller before each test body runs, so a test that needs the
 * design-system flag must replace it first. Showing the view is what lets updates reach the
 * widgets, and hiding stops them. Several tests rely on values sent before show or after hide
 * being held back, then taken up from the subjects' current values on the next show. Values sent
 * from another thread land only after the manual main queue is drained.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/anthem/qt/profile_anthem_view_controller.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/image/file_image_service.h"
#include "host/style/default_vov.h"
#include "support/cover_image_file.h"
#include "views/qt/focus_ring.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/accessible_reading.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using testing::AccessibleReading;
using testing::readThrough;

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = CircularTrackPlayerState;

// Records each receiver callback as a short word in call order, so a test can compare the whole
// sequence of taps with ElementsAre.
class SpyReceiver final : public ProfileAnthemReceiver {
public:
    void didTapPlay() override { calls.emplace_back("play"); }
    void didTapStop() override { calls.emplace_back("stop"); }
    void didTapPlayFullTrack() override { calls.emplace_back("play full track"); }

    std::vector<std::string> calls;
};

// Reads the colour the label paints its text with, which is its palette entry for its own
// foreground role. QColor::name gives lowercase "#rrggbb", which is how the hex expectations below
// are written.
std::string colorName(const QLabel& label)
{
    return label.palette().color(label.foregroundRole()).name().toStdString();
}

class ProfileAnthemViewControllerTest : public ::testing::Test {
protected:
    // Builds a controller over the fixture's shared queue, style source and view-state subject,
    // with a fresh file-backed image service, and sets the spy receiver before returning it.
    // Calling it again yields another controller that listens to the same subjects.
    std::shared_ptr<ProfileAnthemViewController> make(bool isDeprecatedDesignSystemCoverageEnabled = false)
    {
        auto made = std::make_shared<ProfileAnthemViewController>(queue, std::make_shared<FileImageService>(), vov,
                                                                  isDeprecatedDesignSystemCoverageEnabled, viewStates);
        made->setReceiver(receiver);
        return made;
    }

    // Renders the root view at 375 by 115 and returns the image. The golden-image test compares
    // that image; the other tests call show for its side effect of laying out and showing the
    // view.
    QImage show() { return renderWidget(controller->view(), {375, 115}); }
    void hide() { controller->view().hide(); }

    // A state with every field set. The cover URL points at the PNG the fixture's cover file
    // wrote, and the playback publisher is the fixture's stream subject, so later sends to that
    // subject reach whatever the controller has subscribed to.
    ProfileAnthemViewState fullState() const
    {
        return {.trackName = "Dreams",
                .artist = "Fleetwood Mac",
                .albumArtURL = cover.url(),
                .trackPlaybackStatePublisher = playback.asPublisher()};
    }

    // The preview starts playing and its stream reaches the section.
    void streamStarts() { playback.send(TrackStream{status, time}); }

    // QTest clicks at the widget's centre when no position is given.
    void tapPlayer() { QTest::mouseClick(&controller->playerView(), Qt::LeftButton); }

    testing::CoverImageFile cover;
    // Work posted from other threads waits here until drain() runs it, which lets tests check the
    // state before and after.
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<DefaultVOV> vov = std::make_shared<DefaultVOV>();
    const std::shared_ptr<SpyReceiver> receiver = std::make_shared<SpyReceiver>();
    CurrentValueSubject<std::optional<ProfileAnthemViewState>> viewStates{std::nullopt};
    // Stays empty until streamStarts() sends a stream built from status and time. Sending nullopt
    // again cuts the player off from both.
    CurrentValueSubject<std::optional<TrackStream>> playback{std::nullopt};
    // Starts paused, so a freshly started stream maps to notPlaying.
    CurrentValueSubject<AudioPlaybackResult> status{AudioPlaybackStatus::paused};
    CurrentValueSubject<std::optional<AudioPlaybackTime>> time{std::nullopt};
    // Declared last because members are built in declaration order, and make() reads the queue,
    // style source, receiver and view-state subject declared above it.
    std::shared_ptr<ProfileAnthemViewController> controller = make();
};

// Everything below follows from a 10-pixel margin. The title text starts at (10, 10), and the 68
// by 68 player sits flush with the view's bottom-right corner, 10 below the title. The details
// start 10 from the left, end at least 10 before the player, and share its vertical centre within
// a pixel.
TEST_F(ProfileAnthemViewControllerTest, PutsTheTitleAboveTheDetailsBesideThePlayerInTheCorner)
{
    viewStates.send(fullState());
    show();
    const auto& view = controller->view();
    const auto& title = controller->titleLabel();
    const auto player = controller->playerView().geometry();
    const auto details = controller->detailsView().geometry();

    EXPECT_EQ(title.text(), QStringLiteral("My Anthem"));
    EXPECT_TRUE(title.wordWrap());
    // Adding the contents offset to the label's geometry gives where the text area begins in the
    // view, not merely where the label widget sits.
    EXPECT_EQ(title.contentsRect().top() + title.geometry().top(), 10);
    EXPECT_EQ(title.contentsRect().left() + title.geometry().left(), 10);
    EXPECT_EQ(player.size(), QSize(68, 68));
    // QRect::right() and bottom() are one less than the outer edge, so +1 is needed. In a view 375
    // wide, player.right() must be 374.
    EXPECT_EQ(player.right() + 1, view.width());
    EXPECT_EQ(player.bottom() + 1, view.height());
    EXPECT_EQ(player.top(), title.geometry().bottom() + 1 + 10);
    EXPECT_EQ(controller->playerView().cornerRadius(), 8);
    EXPECT_EQ(details.left(), 10);
    EXPECT_LE(details.right() + 1, player.left() - 10);
    EXPECT_NEAR(details.center().y(), player.center().y(), 1);
}

TEST_F(ProfileAnthemViewControllerTest, RendersEveryViewStateWhileShown)
{
    show();
    // Nothing has been sent yet, so the shown controller holds no state.
    EXPECT_EQ(controller->viewState(), std::nullopt);

    viewStates.send(fullState());
    EXPECT_EQ(controller->detailsView().trackTitleLabel().text(), QStringLiteral("Dreams"));
    EXPECT_EQ(controller->detailsView().artistLabel().text(), QStringLiteral("Fleetwood Mac"));
    EXPECT_EQ(controller->playerView().playerImage().size(), cover.image.size());

    // Only artist is set, and it is empty; every other field keeps its default. Title, artist and
    // cover therefore all go blank, and the image is dropped.
    viewStates.send(ProfileAnthemViewState{.artist = ""});
    EXPECT_TRUE(controller->detailsView().trackTitleLabel().text().isEmpty());
    EXPECT_TRUE(controller->detailsView().artistLabel().text().isEmpty());
    EXPECT_TRUE(controller->playerView().playerImage().isNull());
}

TEST_F(ProfileAnthemViewControllerTest, ViewStatesFromAnotherThreadShowOnTheMainQueueAndOnlyWhileShown)
{
    show();
    // The send runs on a worker thread, so the controller's update is posted, not applied. The
    // join makes sure it has been posted before the check.
    std::thread([&] { viewStates.send(fullState()); }).join();
    EXPECT_EQ(controller->viewState(), std::nullopt);
    queue->drain();
    EXPECT_EQ(controller->detailsView().trackTitleLabel().text(), QStringLiteral("Dreams"));
    EXPECT_EQ(controller->playerView().playerImage().size(), cover.image.size());

    auto later = fullState();
    later.trackName = "Landslide";
    std::thread([&] { viewStates.send(later); }).join();
    // Hiding before the posted update runs means draining must not overwrite the shown title, so
    // it stays "Dreams".
    hide();
    queue->drain();
    EXPECT_EQ(controller->detailsView().trackTitleLabel().text(), QStringLiteral("Dreams"));
}

// With the flag off, the label colours and sizes are fixed literals. The player's icon background
// still matches the default style table's value.
TEST_F(ProfileAnthemViewControllerTest, WithoutTheDesignSystemUsesFixedFontsAndColours)
{
    show();
    const auto& details = controller->detailsView();

    EXPECT_EQ(colorName(controller->titleLabel()), "#303742");
    EXPECT_EQ(controller->titleLabel().font().pixelSize(), 20);
    EXPECT_EQ(controller->titleLabel().font().weight(), QFont::Bold);
    EXPECT_EQ(colorName(details.trackTitleLabel()), "#667180");
    EXPECT_EQ(details.trackTitleLabel().font().pixelSize(), 18);
    EXPECT_EQ(colorName(details.artistLabel()), "#667180");
    EXPECT_EQ(details.artistLabel().font().pixelSize(), 14);
    EXPECT_FALSE(details.serviceIconView().isHidden());
    EXPECT_EQ(details.serviceIconView().pixmap().deviceIndependentSize(), QSizeF(16, 16));
    EXPECT_EQ(controller->playerView().iconBackgroundColor(),
              DefaultVOV::defaultColor(VOVColorKey::profileSpotifyPlaybackBackground));
}

// In design-system mode, fonts and colours come from the style source and follow its changes, but
// only while the view is shown.
TEST_F(ProfileAnthemViewControllerTest, WithTheDesignSystemFollowsItsTokensWhileShown)
{
    controller = make(true);
    // The override is made before showing, so the title's 24-pixel size shows the font is read
    // from the style source and not fixed.
    vov->setFont(VOVFontKey::profileSubheading, {24, FontWeight::bold});
    show();
    const auto& details = controller->detailsView();
    EXPECT_EQ(controller->titleLabel().font().pixelSize(), 24);
    EXPECT_EQ(details.trackTitleLabel().textColor(), DefaultVOV::defaultColor(VOVColorKey::profileLabelSecondary));
    EXPECT_EQ(details.artistLabel().font().pixelSize(),
              static_cast<int>(DefaultVOV::defaultFont(VOVFontKey::profileAnthemArtist).size));

    // Token changes while shown restyle the labels and the player at once, with no drain.
    vov->setColor(VOVColorKey::profileLabelSecondary, Color::fromRgb(0x123456));
    vov->setColor(VOVColorKey::profileSpotifyPlaybackIcon, Color::fromRgb(0x654321));
    EXPECT_EQ(colorName(details.artistLabel()), "#123456");
    EXPECT_EQ(controller->playerView().iconColor(), Color::fromRgb(0x654321));

    // After hiding, a token change leaves the last applied colour in place.
    hide();
    vov->setColor(VOVColorKey::profileLabelSecondary, Color::fromRgb(0xABCDEF));
    EXPECT_EQ(colorName(details.artistLabel()), "#123456");
}

// Maps each status to a player state: paused gives notPlaying, waiting gives loading, and playing
// gives playing. An error gives notPlaying again and hides the full-track button.
TEST_F(ProfileAnthemViewControllerTest, ThePlayerFollowsThePreviewAndTheFullTrackShowsOnlyWhileItPlays)
{
    show();
    viewStates.send(fullState());
    auto& player = controller->playerView();
    const auto& details = controller->detailsView();
    // The button counts as shown only when the widget is visible and the view's own flag is set
    // too, because the two are written separately.
    const auto buttonShown = [&] {
        return !details.playFullTrackButton().isHidden() && details.isPlayFullTrackButtonVisible();
    };

    streamStarts();
    EXPECT_EQ(player.state(), State::notPlaying);
    status.send(AudioPlaybackStatus::waiting);
    EXPECT_EQ(player.state(), State::loading);
    EXPECT_FALSE(buttonShown());

    status.send(AudioPlaybackStatus::playing);
    // 15 seconds of 30 is the 0.5 progress checked below.
    time.send(AudioPlaybackTime{15, 30});
    EXPECT_EQ(player.state(), State::playing);
    EXPECT_EQ(player.percentage(), 0.5);
    EXPECT_TRUE(buttonShown());

    status.send(std::unexpected(AudioPlaybackError{AudioPlaybackError::WaitingWithoutReason{}}));
    EXPECT_EQ(player.state(), State::notPlaying);
    EXPECT_FALSE(buttonShown());
    EXPECT_TRUE(details.playFullTrackButton().isHidden());

    // Once the stream is gone, later statuses on the old status subject must no longer move the
    // player.
    playback.send(std::nullopt);
    status.send(AudioPlaybackStatus::playing);
    EXPECT_EQ(player.state(), State::notPlaying);
}

// The first tap comes while paused and asks to play. After the stream reports playing, the same
// tap asks to stop, and the full-track click in between reports its own call.
TEST_F(ProfileAnthemViewControllerTest, TapsReachTheReceiver)
{
    show();
    viewStates.send(fullState());
    tapPlayer();
    streamStarts();
    status.send(AudioPlaybackStatus::playing);
    QTest::mouseClick(&controller->detailsView().playFullTrackButton(), Qt::LeftButton);
    tapPlayer();

    EXPECT_THAT(receiver->calls, ElementsAre("play", "play full track", "stop"));
}

// Reading order follows the visual order. The player's accessible name is its action followed by
// the current track name.
TEST_F(ProfileAnthemViewControllerTest, AssistiveToolsReadTheTextsAndKnowTheButtonsByWhatTheyDo)
{
    show();
    viewStates.send(fullState());
    streamStarts();
    status.send(AudioPlaybackStatus::playing);

    EXPECT_THAT(readThrough(controller->view()),
                ElementsAre(AccessibleReading{QAccessible::StaticText, QStringLiteral("My Anthem")},
                            AccessibleReading{QAccessible::StaticText, QStringLiteral("Dreams")},
                            AccessibleReading{QAccessible::StaticText, QStringLiteral("Fleetwood Mac")},
                            AccessibleReading{QAccessible::PushButton, QStringLiteral("Play Full Track")},
                            AccessibleReading{QAccessible::PushButton, QStringLiteral("Stop Dreams")}));

    // This state carries no playback publisher, yet the expected name still begins with "Stop". So
    // the player keeps its last playing state, and only the track name changes.
    viewStates.send(ProfileAnthemViewState{.trackName = "Landslide", .artist = "Fleetwood Mac"});
    EXPECT_EQ(controller->playerView().accessibleName(), QStringLiteral("Stop Landslide"));
}

// The full-track button takes focus only by Tab, shows its focus ring when reached that way, and
// Return presses it. Tab then moves focus to the player, where Space sends stop.
TEST_F(ProfileAnthemViewControllerTest, TheKeyboardReachesTheFullTrackThenThePlayerAndPressesThem)
{
    show();
    // Keyboard focus moves only inside the active window, so the view must be made active before
    // keys are sent.
    QApplication::setActiveWindow(&controller->view());
    viewStates.send(fullState());
    streamStarts();
    status.send(AudioPlaybackStatus::playing);
    auto& fullTrack = controller->detailsView().playFullTrackButton();
    EXPECT_EQ(fullTrack.focusPolicy(), Qt::TabFocus);

    fullTrack.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(fullTrack.property(FocusRing::shownProperty).toBool());
    QTest::keyClick(&fullTrack, Qt::Key_Return);
    QTest::keyClick(&fullTrack, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &controller->playerView());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    EXPECT_THAT(receiver->calls, ElementsAre("play full track", "stop"));
}

TEST_F(ProfileAnthemViewControllerTest, RightToLeftThePlayerStandsOnTheLeftOfTheDetails)
{
    // Set before showing, so the first layout is already mirrored.
    controller->view().setLayoutDirection(Qt::RightToLeft);
    viewStates.send(fullState());
    show();
    const auto player = controller->playerView().geometry();
    const auto details = controller->detailsView().geometry();

    // Mirrored, the player is flush with x 0, and the details keep 10 pixels from the view's right
    // edge and 10 from the player.
    EXPECT_EQ(player.left(), 0);
    EXPECT_EQ(details.right() + 1, controller->view().width() - 10);
    EXPECT_GE(details.left(), player.right() + 1 + 10);
}

// While the view is hidden, neither status nor state sends reach the widgets. Showing again takes
// up the subjects' current values: title "Landslide" and a playing player.
TEST_F(ProfileAnthemViewControllerTest, LeavingEndsEverySubscriptionAndComingBackShowsTheCurrentState)
{
    show();
    viewStates.send(fullState());
    streamStarts();
    hide();

    status.send(AudioPlaybackStatus::playing);
    auto later = fullState();
    later.trackName = "Landslide";
    viewStates.send(later);
    // The status subject moved to playing while hidden, but the player stays where it was.
    EXPECT_EQ(controller->playerView().state(), State::notPlaying);
    EXPECT_EQ(controller->detailsView().trackTitleLabel().text(), QStringLiteral("Dreams"));

    show();
    EXPECT_EQ(controller->detailsView().trackTitleLabel().text(), QStringLiteral("Landslide"));
    EXPECT_EQ(controller->playerView().state(), State::playing);
}

TEST_F(ProfileAnthemViewControllerTest, ReleasedWhileShownLeavesNothingBehind)
{
    // Created before the controller is remade, so the new controller's nodes are counted.
    const LeakTracker tracker;
    controller = make();
    viewStates.send(fullState());
    show();
    streamStarts();
    // Drops the test's last reference while shown, without hiding first.
    controller.reset();

    // Sends after release must not revive anything, and no tracked node may remain.
    status.send(AudioPlaybackStatus::playing);
    viewStates.send(std::nullopt);
    EXPECT_TRUE(testing::noLeakedNodes(tracker));
}

TEST_F(ProfileAnthemViewControllerTest, LooksAsRecordedWhilePlaying)
{
    viewStates.send(fullState());
    show();
    streamStarts();
    status.send(AudioPlaybackStatus::playing);
    // 10 seconds of 30 gives one-third progress in the recorded image.
    time.send(AudioPlaybackTime{10, 30});
    // Forces the button to full opacity and sets the player state directly, so the render is
    // settled.
    controller->detailsView().setPlayFullTrackButtonAlpha(1);
    controller->playerView().setState(State::playing, false);

    // show() renders again, and that image is compared with the recording named
    // "profile_anthem_view".
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(show(), "profile_anthem_view"));
}

} // namespace
} // namespace zeruv
