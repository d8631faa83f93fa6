/*
 * Tests the anthem section end to end with its real Qt view. The fixture replaces the fake view
 * factory with ProfileAnthemViewControllerFactory on a QtMainQueue and publishes a "Dreams" anthem
 * for user u1 before each test, so a freshly built section shows it at once. Taps on the
 * controller's player view create scripted players. Their statuses, duration and ticks then drive
 * the player view's state and progress and whether the full-track button shows. Other tests check
 * anthems published from another thread and that ending the section while it plays frees
 * everything.
 */
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "audio/anthem/profile_anthem_builder_imp.h"
#include "audio/anthem/qt/profile_anthem_view_controller.h"
#include "audio/anthem/qt/profile_anthem_view_controller_factory.h"
#include "audio/player/audio_waiting_reason.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "support/anthem_section_dependency.h"
#include "support/cover_image_file.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using ::testing::Contains;
using namespace zeruv::testing;
using State = CircularTrackPlayerState;

const Url previewURL = *Url::parse("https://p.scdn.example/previews/dreams.mp3");

ProfileDetailAnthem anthem(const std::string& name, const CoverImageFile& cover)
{
    // The album art points at a cover file on disk, so the player view can load a real image.
    return {{.name = name,
             .artists = std::vector<std::string>{"Fleetwood Mac"},
             .previewURL = previewURL,
             .albumArt = cover.url().text()}};
}

// The whole section on screen as a host shows it: its logic, its Qt view on the application's main
// queue, and players the test scripts.
class ProfileAnthemSectionViewTest : public ::testing::Test {
protected:
    ProfileAnthemSectionViewTest()
    {
        dependency->viewFactory = std::make_shared<ProfileAnthemViewControllerFactory>(std::make_shared<QtMainQueue>());
        dependency->dataManager->publish("u1", std::optional(anthem("Dreams", cover)));
    }

    // Builds and starts the section and shows its view.
    void showSection()
    {
        // The listener is an empty weak pointer, so the section reports to no one.
        section = builder.build(std::weak_ptr<ProfileAnthemListener>(), "u1");
        section.flow->start();
        renderWidget(controller()->view(), {375, 115});
    }

    std::shared_ptr<ProfileAnthemViewController> controller() const
    {
        // The flow's view is the controller made by the factory, and the cast gives null for any
        // other type.
        return std::dynamic_pointer_cast<ProfileAnthemViewController>(section.flow->viewControllable());
    }

    void tapPlayer() const { QTest::mouseClick(&controller()->playerView(), Qt::LeftButton); }
    // Dereferences the latest scripted player, so it may only be called after a tap has created
    // one.
    ScriptedAudioPlayerService& player() const { return *dependency->players->latest(); }

    CoverImageFile cover;
    const std::shared_ptr<AnthemSectionDependency> dependency = std::make_shared<AnthemSectionDependency>();
    ProfileAnthemBuilderImp builder{dependency};
    ProfileSectionBuildResult section;
};

TEST_F(ProfileAnthemSectionViewTest, ATapPlaysThePreviewWhoseStatesAndProgressThePlayerShows)
{
    showSection();
    auto& playerView = controller()->playerView();
    const auto& details = controller()->detailsView();
    EXPECT_EQ(details.trackTitleLabel().text(), QStringLiteral("Dreams"));
    EXPECT_FALSE(playerView.playerImage().isNull());

    tapPlayer();
    ASSERT_EQ(dependency->players->madeCount(), 1U);
    EXPECT_THAT(dependency->journal->lines, Contains("player 1: replace item with " + previewURL.text()));
    // Loading the preview alone does not change the view, which stays notPlaying until the player
    // reports a status.
    EXPECT_EQ(playerView.state(), State::notPlaying);

    player().setItemStatus(AudioPlayerItemStatus::readyToPlay);
    // Waiting with a buffering reason shows loading, and the full-track button stays hidden.
    player().setTimeControlStatus(AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                                  std::string(AudioWaitingReason::evaluatingBufferingRate));
    EXPECT_EQ(playerView.state(), State::loading);
    EXPECT_TRUE(details.playFullTrackButton().isHidden());

    player().setDuration(MediaTime{30, 1});
    player().setTimeControlStatus(AudioTimeControlStatus::playing);
    // Trace: a duration of 30 seconds and a tick at 12 gives 12 / 30 = 0.4. Playing also shows the
    // full-track button.
    player().tick(MediaTime{12, 1});
    EXPECT_EQ(playerView.state(), State::playing);
    EXPECT_DOUBLE_EQ(playerView.percentage(), 0.4);
    EXPECT_FALSE(details.playFullTrackButton().isHidden());

    // A tap while playing stops the preview, resets the progress to 0, hides the button again and
    // releases the player.
    tapPlayer();
    EXPECT_EQ(playerView.state(), State::notPlaying);
    EXPECT_EQ(playerView.percentage(), 0);
    EXPECT_TRUE(details.playFullTrackButton().isHidden());
    EXPECT_EQ(dependency->players->latest(), nullptr);
    section.flow->end();
}

TEST_F(ProfileAnthemSectionViewTest, AnAnthemFromTheHostsThreadShowsOnTheApplicationThread)
{
    showSection();
    const auto& title = controller()->detailsView().trackTitleLabel();

    // Published from another thread, the new anthem waits on the Qt queue, so the title changes
    // only after posted events are processed.
    std::thread([&] { dependency->dataManager->publish("u1", std::optional(anthem("Landslide", cover))); }).join();
    EXPECT_EQ(title.text(), QStringLiteral("Dreams"));
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(title.text(), QStringLiteral("Landslide"));
    section.flow->end();
}

TEST_F(ProfileAnthemSectionViewTest, EndingTheSectionWhileItPlaysSilencesItAndFreesEverything)
{
    std::weak_ptr<ProfileAnthemViewController> view;
    {
        const LeakTracker tracker;
        showSection();
        view = controller();
        tapPlayer();
        player().setItemStatus(AudioPlayerItemStatus::readyToPlay);
        player().setTimeControlStatus(AudioTimeControlStatus::playing);

        // Ending while playing releases the player and brings the player view back to notPlaying.
        section.flow->end();
        EXPECT_EQ(dependency->players->latest(), nullptr);
        EXPECT_EQ(controller()->playerView().state(), State::notPlaying);
        // Dropping the build result releases the section's last strong references before the leak
        // check runs.
        section = {};
        EXPECT_TRUE(noLeakedNodes(tracker));
    }
    // The controller is gone once the test's scope holding it has closed.
    EXPECT_EQ(view.lock(), nullptr);
}

} // namespace
} // namespace zeruv
