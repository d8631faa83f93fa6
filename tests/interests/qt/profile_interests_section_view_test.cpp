/*
 * Runs the interests section end to end with its Qt view. The builder makes a flow from the
 * dependency, and the flow starts before any profile exists. A profile then arrives from another
 * thread, and the grid must appear once posted events run. After the flow ends and pending events
 * are processed, the leak tracker must report no nodes left.
 */
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "interests/interests_section_dependency.h"
#include "interests/profile_interests_builder_imp.h"
#include "interests/qt/pills_view.h"
#include "interests/qt/profile_interests_qt_view_factory.h"
#include "interests/qt/profile_interests_view_controller.h"

namespace zeruv {
namespace {

// The in-memory screen of the logic tests, with the section's Qt view.
class QtInterestsSectionDependency final : public ProfileInterestsDependency {
public:
    // Every dependency but the view factory is forwarded to the shared in-memory one, so the test
    // can feed it viewer interests and users; the factory is the Qt one, built on a QtMainQueue.
    std::shared_ptr<const VOV> vov() const override { return memory->vov(); }
    bool isDeprecatedDesignSystemCoverageEnabled() const override { return false; }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return memory->themeConfig(); }
    std::shared_ptr<ConfigProtocol> configService() const override { return memory->configService(); }
    std::shared_ptr<ProfileDetailConfigDataManager> profileDetailConfigDataManager() const override
    {
        return memory->profileDetailConfigDataManager();
    }
    std::shared_ptr<CurrentUserProfileInterestsDataManager> currentUserProfileInterestsDataManager() const override
    {
        return memory->currentUserProfileInterestsDataManager();
    }
    std::shared_ptr<AppThemeDataManager> appThemeDataManager() const override { return memory->appThemeDataManager(); }
    AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override
    {
        return memory->profileDetailUserPublisher();
    }
    std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const override { return views; }

    const std::shared_ptr<testing::InterestsSectionDependency> memory =
        std::make_shared<testing::InterestsSectionDependency>();
    const std::shared_ptr<ProfileInterestsQtViewFactory> views =
        std::make_shared<ProfileInterestsQtViewFactory>(std::make_shared<QtMainQueue>());
};

std::vector<QString> pillTexts(const PillsView& grid)
{
    std::vector<QString> texts;
    for (const auto& pill : grid.pills()) texts.push_back(pill.text);
    return texts;
}

TEST(ProfileInterestsSectionViewTest, TheSectionsQtViewShowsAProfileThatComesLaterAndIsFreedWithTheSection)
{
    const LeakTracker tracker;
    const auto dependency = std::make_shared<QtInterestsSectionDependency>();
    dependency->memory->storeViewerInterests({Interest{.id = "2", .name = "Sailing"}});
    ProfileInterestsBuilderImp builder(dependency);
    {
        // Nothing is loaded yet because no profile for u1 has been sent; the listener is an empty
        // weak pointer.
        const auto [flow, isLoaded] = builder.build(std::weak_ptr<ProfileInterestsListener>(), "u1");
        EXPECT_FALSE(isLoaded);
        auto* controller = dynamic_cast<ProfileInterestsViewController*>(flow->viewControllable().get());
        ASSERT_NE(controller, nullptr);
        flow->start();
        controller->view().resize(375, 200);
        controller->view().show();
        // No grid exists until a profile with interests arrives.
        EXPECT_EQ(controller->pillsView(), nullptr);

        // The user is sent from another thread and joined, so the update reaches the view only
        // through the main queue, and it takes effect once posted events are delivered below.
        std::thread([&] {
            dependency->memory->users.send(ProfileDetailUser{
                .userID = "u1",
                .interests = {Interest{.id = "1", .name = "Hiking"}, Interest{.id = "2", .name = "Sailing"}}});
        }).join();
        QCoreApplication::sendPostedEvents();

        ASSERT_NE(controller->pillsView(), nullptr);
        // Sailing has ID 2, which the viewer also has, so it comes before Hiking.
        EXPECT_EQ(pillTexts(*controller->pillsView()), (std::vector<QString>{"Sailing", "Hiking"}));
        flow->end();
    }
    // Delivering the events posted while the flow ended lets that cleanup run before the leak
    // check.
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(testing::noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
