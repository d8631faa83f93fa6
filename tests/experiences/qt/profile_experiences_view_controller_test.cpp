/*
 * Tests ProfileExperiencesViewController, the Qt controller made by
 * ProfileExperiencesQtViewFactory. It follows a publisher of ProfileExperiencesViewState, and when
 * a state carries a series it shows a divider above an ExperiencesProfileView painted in the
 * state's experiences colours or in default ones. The fixture makes the view with a manual main
 * queue, a controlled image service and a CurrentValueSubject of states. Tests drive it by sending
 * states and, for sends from other threads, by draining the queue. Checks cover layout, colours,
 * when the views are replaced, the hand-off between threads, and a comparison with a recorded
 * image.
 */
#include <memory>
#include <optional>
#include <thread>

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include "audio/anthem/qt/support/controlled_image_service.h"
#include "experiences/qt/profile_experiences_qt_view_factory.h"
#include "experiences/qt/profile_experiences_view_controller.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/style/default_vov.h"
#include "support/episode_fixtures.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

class ProfileExperiencesViewControllerTest : public ::testing::Test {
protected:
    ProfileExperiencesViewControllerTest()
    {
        const auto view = ProfileExperiencesQtViewFactory(queue).makeView(
            nullptr, images, vov, false, theme, testing::englishLocalizer(), states.asPublisher());
        // The cast gives null unless the view controllable is this controller, and the tests
        // dereference controller without checking.
        controller = std::dynamic_pointer_cast<ProfileExperiencesViewController>(view.viewControllable);
    }

    // On screen, 375 wide and as high as its content asks, as in the screen's column.
    void show()
    {
        // The view is shown and flushed first and only then sized to its height for 375, so the
        // height follows content that has already been laid out.
        auto& view = controller->view();
        view.show();
        QCoreApplication::sendPostedEvents();
        view.resize(375, view.heightForWidth(375));
        QCoreApplication::sendPostedEvents();
    }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<testing::ControlledImageService> images = std::make_shared<testing::ControlledImageService>();
    const std::shared_ptr<DefaultVOV> vov = std::make_shared<DefaultVOV>();
    const std::shared_ptr<const ProfileThemeConfig> theme = std::make_shared<ProfileThemeConfig>(std::nullopt);
    // Starts from an empty state, so the controller begins with no series.
    const CurrentValueSubject<ProfileExperiencesViewState> states{ProfileExperiencesViewState{}};
    std::shared_ptr<ProfileExperiencesViewController> controller;
};

TEST_F(ProfileExperiencesViewControllerTest, ShowsADividerOverTheSeriesAndIsAsTallAsTheirHeaderAndTallestCard)
{
    // Sent on the test's own thread, the state is applied without draining the queue.
    states.send({.series = testing::series(2)});
    show();

    ASSERT_NE(controller->experiencesView(), nullptr);
    const auto& series = *controller->experiencesView();
    const auto divider = controller->dividerView()->geometry();
    // A one-pixel divider spans the top, the series starts at y 1, and the whole view is 1 + the
    // series height.
    EXPECT_EQ(divider, QRect(0, 0, 375, 1));
    EXPECT_EQ(controller->dividerView()->color(), DefaultVOV::defaultColor(VOVColorKey::profileDivider));
    EXPECT_EQ(series.geometry(),
              QRect(0, 1, 375, series.headerView().height() + series.episodeCards().front()->sizeHint().height()));
    EXPECT_EQ(controller->view().height(), 1 + series.height());
}

TEST_F(ProfileExperiencesViewControllerTest, PaintsInTheStatesExperiencesColoursOrTheApplicationsOwn)
{
    const AppTheme::Experiences partial{.title = AppTheme::Color(Color::fromRgb(0x101010)),
                                        .currentPageIndicator = AppTheme::Color(Color::fromRgb(0x00AA00))};
    const struct {
        std::optional<AppTheme::Experiences> stateTheme;
        ExperiencesTheme shown;
    } cases[] = {{std::nullopt, ExperiencesTheme::defaultTheme()}, {partial, toExperiencesTheme(partial)}};
    show();
    for (const auto& c : cases) {
        // The series is the same on each pass and only the theme changes, so the colours must
        // follow the theme alone.
        states.send({.series = testing::series(2), .theme = c.stateTheme});

        const auto& series = *controller->experiencesView();
        const auto& title = series.titleLabel();
        const auto& number = series.episodeNumberLabel();
        EXPECT_EQ(title.palette().color(title.foregroundRole()), toQColor(c.shown.title));
        EXPECT_EQ(number.palette().color(number.foregroundRole()), toQColor(c.shown.episodeNumber));
        EXPECT_EQ(series.pageControl().pageIndicatorColor(), c.shown.pageIndicator);
        EXPECT_EQ(series.pageControl().currentPageIndicatorColor(), c.shown.currentPageIndicator);
    }
}

TEST_F(ProfileExperiencesViewControllerTest, ReplacesTheSeriesAndDividerOnlyForADifferentStateAndRemovesThemWithout)
{
    show();
    EXPECT_EQ(controller->experiencesView(), nullptr);

    states.send({.series = testing::series(2)});
    // A QPointer turns null when its widget is deleted, which shows whether the controller
    // replaced its views.
    const QPointer<ExperiencesProfileView> first = controller->experiencesView();
    const QPointer<DividerView> firstDivider = controller->dividerView();
    ASSERT_NE(first, nullptr);

    // An equal state keeps the same widgets.
    states.send({.series = testing::series(2)});
    EXPECT_EQ(controller->experiencesView(), first);
    EXPECT_EQ(controller->dividerView(), firstDivider);

    // A different series deletes both old widgets and builds new ones.
    states.send({.series = testing::series(3)});
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(firstDivider.isNull());
    ASSERT_NE(controller->experiencesView(), nullptr);
    EXPECT_EQ(controller->experiencesView()->episodeCards().size(), 3u);
    EXPECT_NE(controller->dividerView(), nullptr);
    const QPointer<ExperiencesProfileView> second = controller->experiencesView();

    // A state without a series removes both the series view and the divider.
    states.send(ProfileExperiencesViewState{});
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(controller->experiencesView(), nullptr);
    EXPECT_EQ(controller->dividerView(), nullptr);
}

TEST_F(ProfileExperiencesViewControllerTest, ShowsAStateSentLaterFromAnotherThreadOnTheMainThread)
{
    show();

    // Sent from another thread, the state shows nothing until the main queue is drained.
    std::thread([&] { states.send({.series = testing::series(2)}); }).join();
    EXPECT_EQ(controller->experiencesView(), nullptr);
    queue->drain();

    ASSERT_NE(controller->experiencesView(), nullptr);
    EXPECT_EQ(controller->experiencesView()->episodeNumberLabel().text(), QStringLiteral("EP/4"));
}

TEST_F(ProfileExperiencesViewControllerTest, LooksAsRecorded)
{
    states.send({.series = testing::series(3)});
    show();
    // Only the first episode's picture is delivered before the view is rendered.
    images->deliver(testing::episodePictureURL(4), testing::episodePicture());

    const auto image = renderWidget(controller->view(), controller->view().size());

    // Compares the rendering with the recorded image named profile_experiences_view, located
    // through the environment.
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "profile_experiences_view"));
}

} // namespace
} // namespace zeruv
