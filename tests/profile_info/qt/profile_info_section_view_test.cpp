/*
 * Builds the profile info section through ProfileInfoBuilderImp with the Qt view factory. It
 * checks that a record published for the built user on another thread reaches both the view
 * controller's state and its name label, and that ending the flow frees every tracked node. The
 * dependency forwards everything to the in-memory InfoSectionDependency except the view factory,
 * which is a Qt factory on a QtMainQueue. The test therefore flushes Qt's posted events before
 * reading the view and again before the leak check.
 */
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "profile_info/qt/profile_info_qt_view_factory.h"
#include "profile_info/qt/profile_info_view_controller.h"
#include "profile_info/section/profile_info_builder_imp.h"
#include "profile_info/support/info_section_dependency.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

// The in-memory screen of the logic tests, with the section's Qt view.
class QtInfoSectionDependency final : public ProfileInfoDependency {
public:
    std::shared_ptr<const icu::Calendar> calendar() const override { return memory->calendar(); }
    std::shared_ptr<const ClockProtocol> clock() const override { return memory->clock(); }
    std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager() const override
    {
        return memory->dataManager;
    }
    icu::Locale locale() const override { return memory->locale(); }
    std::shared_ptr<const icu::TimeZone> timeZone() const override { return memory->timeZone(); }
    std::shared_ptr<const VOV> vov() const override { return memory->vov(); }
    bool isDeprecatedDesignSystemCoverageEnabled() const override { return false; }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return memory->themeConfig(); }
    std::shared_ptr<const Localizer> localizer() const override { return memory->localizer(); }
    std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const override { return views; }

    // This is shared with the test body, which publishes records through its dataManager.
    const std::shared_ptr<InfoSectionDependency> memory = std::make_shared<InfoSectionDependency>();
    // The view factory is built once per dependency, so every flow built from it uses the same
    // QtMainQueue.
    const std::shared_ptr<ProfileInfoQtViewFactory> views =
        std::make_shared<ProfileInfoQtViewFactory>(std::make_shared<QtMainQueue>());
};

TEST(ProfileInfoSectionViewTest, TheSectionsQtViewShowsRecordsFromTheHostsThreadAndIsFreedWithTheSection)
{
    const LeakTracker tracker;
    const auto dependency = std::make_shared<QtInfoSectionDependency>();
    ProfileInfoBuilderImp builder(dependency);
    {
        // No listener is attached, and the flow is built for user u1, the same id the record is
        // published under.
        const auto [flow, isLoaded] = builder.build(std::weak_ptr<ProfileInfoListener>(), "u1");
        // The cast exposes the view and view state behind the flow's controllable; a null result
        // means the factory produced some other controller.
        auto* controller = dynamic_cast<ProfileInfoViewController*>(flow->viewControllable().get());
        ASSERT_NE(controller, nullptr);
        flow->start();
        // The view is shown before the record is published, so the update can be applied as soon
        // as it is delivered.
        controller->view().show();

        ProfileDetailUserInfo info;
        info.firstName = "Maren";
        info.job = "Mountain guide";
        // Publishing from a joined worker thread makes the update arrive from off the main thread,
        // as it would from a host.
        std::thread([&] { dependency->memory->dataManager->publish("u1", info); }).join();
        // This delivers the update queued on the main queue; without it the state and label would
        // still be empty.
        QCoreApplication::sendPostedEvents();

        EXPECT_EQ(controller->viewState().name, "Maren");
        const auto* name = controller->view().findChild<VOVLabel*>(QStringLiteral("nameLabel"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("Maren"));

        // The flow is ended inside the block so that the flow and controller references go out of
        // scope before the leak check.
        flow->end();
    }
    // Posted events are flushed once more so that anything the queue still holds for the released
    // section runs before nodes are counted.
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
