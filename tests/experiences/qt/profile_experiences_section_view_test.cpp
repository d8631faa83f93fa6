/*
 * Runs the profile experiences section end to end with its real Qt view.
 * QtExperiencesSectionDependency forwards every service to the in-memory test dependency except
 * the view factory, which is a ProfileExperiencesQtViewFactory posting to the Qt main queue. The
 * test builds without a listener, sends a series from another thread and flushes Qt's posted
 * events so the update reaches the main thread. It checks that the controller then holds an
 * experiences view with one card per episode, and after ending and releasing the section, that no
 * nodes are left alive.
 */
#include <memory>
#include <optional>
#include <thread>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "experiences/experiences_section_dependency.h"
#include "experiences/profile_experiences_builder_imp.h"
#include "experiences/qt/experiences_profile_view.h"
#include "experiences/qt/profile_experiences_qt_view_factory.h"
#include "experiences/qt/profile_experiences_view_controller.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"

namespace zeruv {
namespace {

// The in-memory screen of the logic tests, with the section's Qt view.
class QtExperiencesSectionDependency final : public ProfileExperiencesDependency {
public:
    std::shared_ptr<ImageService> imageService() const override { return memory->imageService(); }
    std::shared_ptr<const VOV> vov() const override { return memory->vov(); }
    bool isDeprecatedDesignSystemCoverageEnabled() const override { return false; }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return memory->themeConfig(); }
    std::shared_ptr<const Localizer> localizer() const override { return memory->localizer(); }
    std::shared_ptr<CurrentUserExperiencesSeriesDataManager> currentUserExperiencesSeriesDataManager() const override
    {
        return memory->currentUserExperiencesSeriesDataManager();
    }
    std::shared_ptr<ExperiencesThemeDataManager> experiencesThemeDataManager() const override
    {
        return memory->experiencesThemeDataManager();
    }
    AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override
    {
        return memory->profileDetailUserPublisher();
    }
    std::shared_ptr<ProfileDetailConfigDataManager> profileDetailConfigDataManager() const override
    {
        return memory->profileDetailConfigDataManager();
    }
    std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const override { return views; }

    // Owns the users subject and the other fakes the test drives.
    const std::shared_ptr<testing::ExperiencesSectionDependency> memory =
        std::make_shared<testing::ExperiencesSectionDependency>();
    // With QtMainQueue, updates sent from other threads appear only after Qt processes its posted
    // events.
    const std::shared_ptr<ProfileExperiencesQtViewFactory> views =
        std::make_shared<ProfileExperiencesQtViewFactory>(std::make_shared<QtMainQueue>());
};

TEST(ProfileExperiencesSectionViewTest, TheSectionsQtViewShowsASeriesThatComesLaterAndIsFreedWithTheSection)
{
    const LeakTracker tracker;
    const auto dependency = std::make_shared<QtExperiencesSectionDependency>();
    ProfileExperiencesBuilderImp builder(dependency);
    {
        // An empty weak_ptr leaves the section with no listener to report to.
        const auto [flow, isLoaded] = builder.build(std::weak_ptr<ProfileExperiencesListener>(), "u1");
        EXPECT_FALSE(isLoaded);
        // The cast fails, and the assertion stops the test, unless the section's view controllable
        // is the Qt controller.
        auto* controller = dynamic_cast<ProfileExperiencesViewController*>(flow->viewControllable().get());
        ASSERT_NE(controller, nullptr);
        flow->start();
        controller->view().resize(375, 400);
        controller->view().show();
        // No series has arrived yet, so there is no experiences view to show.
        EXPECT_EQ(controller->experiencesView(), nullptr);

        const Series series{.episodes = {Episode{.number = 1, .title = "Pilot"}, Episode{.number = 2}},
                            .title = "Firsts"};
        std::thread([&] {
            dependency->memory->users.send(ProfileDetailUser{.userID = "u1", .series = series});
        }).join();
        // Runs the main-queue work posted by the send on the other thread.
        QCoreApplication::sendPostedEvents();

        ASSERT_NE(controller->experiencesView(), nullptr);
        EXPECT_EQ(controller->experiencesView()->episodeCards().size(), 2U);
        flow->end();
    }
    // Lets work queued while the section was being released run before leaks are checked.
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(testing::noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
