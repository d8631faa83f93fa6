/*
 * Exercises the Qt view controller of the bio section directly. View states are fed through a
 * subject and a manually drained main queue, and the checks cover text, layout, styling, threading
 * and a golden image. The controller takes states from any thread but applies them only when the
 * queue runs, and only while its view is shown; a view hidden in the meantime catches up to the
 * latest state when shown again. A final test wires the real builder to the Qt view factory over
 * the in-memory dependency.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/style/default_vov.h"
#include "sections/bio/profile_bio_builder_imp.h"
#include "sections/bio/qt/profile_bio_qt_view_factory.h"
#include "sections/bio/qt/profile_bio_view_controller.h"
#include "sections/bio/support/bio_section_dependency.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

// Long enough to wrap over more than two lines at 375 wide.
const std::string guiding = "Guiding in the Alps in summer, skiing the rest of the year. Ask me about the Matterhorn, "
                            "the best hut breakfasts, or why I still carry a paper map.";

class ProfileBioViewControllerTest : public ::testing::Test {
protected:
    // controller stays null until this runs, so every test calls it before show().
    void make(bool designSystem = false)
    {
        controller =
            std::make_shared<ProfileBioViewController>(queue, nullptr, vov, designSystem, theme, states.asPublisher());
    }

    // On screen, 375 wide and as high as its content asks, as in the screen's column.
    void show()
    {
        auto& view = controller->view();
        view.show();
        // Uses heightForWidth when the view gives one, otherwise the size hint, then runs events
        // so the layout settles before geometry is read.
        view.resize(375, view.heightForWidth(375) > 0 ? view.heightForWidth(375) : view.sizeHint().height());
        QCoreApplication::processEvents();
    }

    VOVLabel& bioLabel()
    {
        // Found by object name, so renaming the label breaks these lookups.
        auto* label = controller->view().findChild<VOVLabel*>(QStringLiteral("bioLabel"));
        EXPECT_NE(label, nullptr);
        return *label;
    }

    // Work posted here waits until drain() is called, which lets tests choose when main-thread
    // work runs.
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<DefaultVOV> vov = std::make_shared<DefaultVOV>();
    const std::shared_ptr<const ProfileThemeConfig> theme = std::make_shared<ProfileThemeConfig>(std::nullopt);
    // Starts with the default state, which has no bio.
    const CurrentValueSubject<ProfileBioViewState> states{ProfileBioViewState{}};
    std::shared_ptr<ProfileBioViewController> controller;
};

TEST_F(ProfileBioViewControllerTest, ShowsTheBioOrNothing)
{
    make();
    show();
    const struct {
        std::optional<std::string> bio;
        QString shown;
    } cases[] = {
        {"Hello", QStringLiteral("Hello")}, {std::nullopt, QString()}, {"", QString()}, {"<b>x</b>", "<b>x</b>"}};
    for (const auto& c : cases) {
        states.send(ProfileBioViewState{c.bio});
        EXPECT_EQ(bioLabel().text(), c.shown);
        EXPECT_EQ(bioLabel().textFormat(), Qt::PlainText);
    }
}

TEST_F(ProfileBioViewControllerTest, WrapsTheBioBetweenInsetsOfTwentyPoints)
{
    make();
    states.send(ProfileBioViewState{guiding});
    show();

    EXPECT_TRUE(bioLabel().wordWrap());
    const QRect label = bioLabel().geometry();
    EXPECT_EQ(label.top(), 20);
    EXPECT_EQ(label.left(), 0);
    EXPECT_EQ(label.width(), 375);
    // bottom() is inclusive, hence the minus one when measuring the 20-point gap below the label.
    EXPECT_EQ(controller->view().height() - 1 - label.bottom(), 20);
    // More than two line spacings tall proves the long bio wrapped.
    EXPECT_GT(label.height(), 2 * bioLabel().fontMetrics().lineSpacing());
}

TEST_F(ProfileBioViewControllerTest, FixedStyleUsesTheThemesTextColourAtEighteenPoints)
{
    make(false);
    show();

    EXPECT_EQ(bioLabel().textColor(), theme->primaryTextColor());
    EXPECT_EQ(bioLabel().font().pixelSize(), 18);
}

TEST_F(ProfileBioViewControllerTest, DesignTokensStyleTheBioAndFollowTheirChanges)
{
    make(true);
    show();
    EXPECT_EQ(bioLabel().textColor(), DefaultVOV::defaultColor(VOVColorKey::profileLabelSecondary));
    EXPECT_EQ(bioLabel().font().pixelSize(), DefaultVOV::defaultFont(VOVFontKey::profileBio).size);

    // Changing tokens after showing must restyle the label without a new state.
    vov->setColor(VOVColorKey::profileLabelSecondary, Color::fromRgb(0xE6E8EB));
    vov->setFont(VOVFontKey::profileBio, {16, FontWeight::regular});

    EXPECT_EQ(bioLabel().textColor(), Color::fromRgb(0xE6E8EB));
    EXPECT_EQ(bioLabel().font().pixelSize(), 16);
}

TEST_F(ProfileBioViewControllerTest, ShowsStatesOnTheMainThreadAndOnlyWhileShown)
{
    make();
    show();

    std::thread([&] { states.send(ProfileBioViewState{"From afar"}); }).join();
    // The send came from another thread, so it sits on the queue and is not applied yet.
    EXPECT_EQ(bioLabel().text(), QString());
    queue->drain();
    EXPECT_EQ(bioLabel().text(), QStringLiteral("From afar"));

    std::thread([&] { states.send(ProfileBioViewState{"Hidden meanwhile"}); }).join();
    controller->view().hide();
    states.send(ProfileBioViewState{"Later"});
    queue->drain();
    // While hidden, neither the drained state nor the later direct send is applied.
    EXPECT_EQ(bioLabel().text(), QStringLiteral("From afar"));
    controller->view().show();
    // Showing again applies the latest state at once, without a drain.
    EXPECT_EQ(bioLabel().text(), QStringLiteral("Later"));
}

TEST_F(ProfileBioViewControllerTest, LooksAsRecorded)
{
    make();
    states.send(ProfileBioViewState{guiding});
    show();

    const auto image = renderWidget(controller->view(), controller->view().size());

    // Compared against the recorded image picked by the environment.
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "profile_bio_view"));
}

// The in-memory screen of the logic tests, with the section's Qt view.
class QtBioSectionDependency final : public ProfileBioDependency {
public:
    std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager() const override
    {
        return memory->dataManager;
    }
    std::shared_ptr<const VOV> vov() const override { return memory->vov(); }
    bool isDeprecatedDesignSystemCoverageEnabled() const override { return false; }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return memory->themeConfig(); }
    std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const override { return views; }

    // Borrows the fake data manager, styles and theme of the in-memory dependency; only the view
    // factory differs.
    const std::shared_ptr<testing::BioSectionDependency> memory = std::make_shared<testing::BioSectionDependency>();
    // A real Qt main queue, so posted work runs through the Qt event loop.
    const std::shared_ptr<ProfileBioQtViewFactory> views =
        std::make_shared<ProfileBioQtViewFactory>(std::make_shared<QtMainQueue>());
};

TEST(ProfileBioSectionViewTest, TheSectionsQtViewShowsBiosFromTheHostsThreadAndIsFreedWithTheSection)
{
    const LeakTracker tracker;
    const auto dependency = std::make_shared<QtBioSectionDependency>();
    ProfileBioBuilderImp builder(dependency);
    {
        // An empty listener: nobody hears the reports.
        const auto [flow, isLoaded] = builder.build(std::weak_ptr<ProfileBioListener>(), "u1");
        auto* controller = dynamic_cast<ProfileBioViewController*>(flow->viewControllable().get());
        ASSERT_NE(controller, nullptr);
        flow->start();
        controller->view().show();

        std::thread([&] { dependency->memory->dataManager->publish("u1", std::optional<std::string>("Hi")); }).join();
        // Runs the work the host thread's publish posted to the Qt main queue.
        QCoreApplication::sendPostedEvents();

        const auto* label = controller->view().findChild<VOVLabel*>(QStringLiteral("bioLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("Hi"));
        flow->end();
    }
    // Runs any events still posted after the section is released, before counting leaked nodes.
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(testing::noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
