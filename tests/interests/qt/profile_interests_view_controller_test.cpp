/*
 * Checks the Qt view controller of the interests section, built by the Qt view factory and fed
 * view states through a subject. The fixture's ManualMainQueue holds work sent from other threads
 * until drain is called, while states sent on the test's own thread take effect at once. Tests
 * cover the layout of the divider and grid, the fixed and the token-based pill styles with their
 * live updates, when the grid is rebuilt or removed, and a recorded image.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/app_kit/vorrel.h"
#include "host/style/default_vov.h"
#include "interests/qt/profile_interests_qt_view_factory.h"
#include "interests/qt/profile_interests_view_controller.h"
#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

std::vector<Interest> interests(const std::vector<std::string>& names)
{
    std::vector<Interest> all;
    for (const auto& name : names) all.push_back({.id = name, .name = name});
    return all;
}

ProfileInterestsViewState profileState()
{
    return {
        .currentUserInterests = interests({"Sailing", "Jazz", "Cooking"}),
        .interests = interests({"Hiking", "Photography", "Street food", "Jazz", "Bouldering", "Board games", "Sailing",
                                "Vinyl records", "Yoga", "Travel", "Karaoke", "Science fiction"}),
        .highlightCommonPassion = true,
    };
}

class ProfileInterestsViewControllerTest : public ::testing::Test {
protected:
    ProfileInterestsViewControllerTest()
    {
        const auto view =
            ProfileInterestsQtViewFactory(queue).makeView(nullptr, vov, false, theme, states.asPublisher());
        controller = std::dynamic_pointer_cast<ProfileInterestsViewController>(view.viewControllable);
    }

    // On screen, fitted as in the screen's column.
    void show()
    {
        auto& view = controller->view();
        view.show();
        fit();
    }

    // 375 wide and as high as the content asks at that width.
    void fit()
    {
        auto& view = controller->view();
        // Posted events are delivered before the height is read and again after the resize, so
        // that pending work has run when the test reads geometry.
        QCoreApplication::sendPostedEvents();
        const int height = view.heightForWidth(375);
        // A negative heightForWidth means the view has no height-for-width, so the size hint's
        // height is used instead.
        view.resize(375, height >= 0 ? height : view.sizeHint().height());
        QCoreApplication::sendPostedEvents();
    }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<DefaultVOV> vov = std::make_shared<DefaultVOV>();
    const std::shared_ptr<const ProfileThemeConfig> theme = std::make_shared<ProfileThemeConfig>(std::nullopt);
    // The subject starts with an empty state, so the controller first has nothing to show.
    const CurrentValueSubject<ProfileInterestsViewState> states{ProfileInterestsViewState{}};
    std::shared_ptr<ProfileInterestsViewController> controller;
};

TEST_F(ProfileInterestsViewControllerTest, ShowsADividerTenPointsDownAndUnderItTheGridAsTallAsItsRows)
{
    states.send(profileState());
    show();

    ASSERT_NE(controller->pillsView(), nullptr);
    const auto& grid = *controller->pillsView();
    const auto divider = controller->dividerView()->geometry();
    const auto origin = grid.mapTo(&controller->view(), QPoint(0, 0));
    EXPECT_EQ(divider.top(), ProfileInterestsViewController::dividerTop);
    EXPECT_EQ(divider.height(), 1);
    EXPECT_EQ(divider.width(), 375);
    // The grid starts on the row right after the divider's last one.
    EXPECT_EQ(origin, QPoint(0, divider.bottom() + 1));
    EXPECT_EQ(grid.width(), 375);
    EXPECT_EQ(grid.height(), grid.heightForWidth(375));
    // The view ends where the grid ends, so the section adds no bottom margin.
    EXPECT_EQ(controller->view().height(), origin.y() + grid.height());
    // The last pill lies below the first, so the twelve interests wrap into more than one row at
    // 375.
    EXPECT_GT(grid.pills().back().frame.top(), grid.pills().front().frame.top());
}

TEST_F(ProfileInterestsViewControllerTest, FixedStyleHighlightsSharedInterestsInTheBrandRed)
{
    states.send(profileState());
    show();

    const auto style = controller->pillsView()->pillsStyle();
    // Without design tokens the style is fixed: left 2 and top 7 insets, no right or bottom inset,
    // and a clear grid background on a white-filled view.
    EXPECT_EQ(style.insets, QMargins(2, 7, 0, 0));
    EXPECT_EQ(style.itemSpacing, 8);
    EXPECT_EQ(style.background, Color::clear());
    EXPECT_EQ(style.font, brandFont({12, FontWeight::bold}));
    EXPECT_EQ(style.textInsetOffset, -0.5);
    EXPECT_EQ(style.borderWidth, 1);
    EXPECT_EQ(style.plain,
              (PillsStyle::Colors{Color::white(), Vorrel::lightestGray().withAlpha(0.5), Vorrel::lightestGray()}));
    EXPECT_EQ(style.selected, (PillsStyle::Colors{Color::white(), Vorrel::red(), Vorrel::red()}));
    EXPECT_EQ(controller->view().palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(controller->view().autoFillBackground());
    EXPECT_EQ(controller->dividerView()->color(), DefaultVOV::defaultColor(VOVColorKey::profileDivider));

    const auto pills = controller->pillsView()->pills();
    ASSERT_GE(pills.size(), 3u);
    EXPECT_EQ(pills[0].text, QStringLiteral("Jazz"));
    EXPECT_EQ(pills[1].text, QStringLiteral("Sailing"));
    // The viewer has Sailing, Jazz and Cooking. The profile lists Jazz before Sailing, so Jazz
    // leads and the first two pills are selected, while Cooking is not in the profile.
    EXPECT_TRUE(pills[0].isSelected && pills[1].isSelected);
    EXPECT_FALSE(pills[2].isSelected);
}

TEST_F(ProfileInterestsViewControllerTest, DesignTokensStyleThePillsAndTheDividerAndFollowTheirChanges)
{
    auto state = profileState();
    // With this flag on, the colours and font come from the VOV keys instead of the fixed values.
    state.isDeprecatedDesignSystemCoverageEnabled = true;
    states.send(state);
    show();

    const auto tokens = [](VOVColorKey background, VOVColorKey border, VOVColorKey text) {
        return PillsStyle::Colors{DefaultVOV::defaultColor(background), DefaultVOV::defaultColor(border),
                                  DefaultVOV::defaultColor(text)};
    };
    auto style = controller->pillsView()->pillsStyle();
    EXPECT_EQ(style.plain, tokens(VOVColorKey::alibiBackground, VOVColorKey::alibiBorder, VOVColorKey::alibiText));
    EXPECT_EQ(style.selected,
              tokens(VOVColorKey::alibiBackgroundActive, VOVColorKey::alibiBorderActive, VOVColorKey::alibiTextActive));
    EXPECT_EQ(style.font, brandFont(DefaultVOV::defaultFont(VOVFontKey::alibi)));

    // Token changes made on another thread reach the controller only after the queue is drained on
    // this thread.
    std::thread([&] {
        vov->setColor(VOVColorKey::alibiBorderActive, Color::fromRgb(0x123456));
        vov->setFont(VOVFontKey::alibi, {14, FontWeight::regular});
        vov->setColor(VOVColorKey::profileDivider, Color::fromRgb(0x654321));
    }).join();
    queue->drain();

    style = controller->pillsView()->pillsStyle();
    // The selected border, the font and the divider take the new values set above.
    EXPECT_EQ(style.selected.border, Color::fromRgb(0x123456));
    EXPECT_EQ(style.font, brandFont({14, FontWeight::regular}));
    EXPECT_EQ(controller->dividerView()->color(), Color::fromRgb(0x654321));
}

TEST_F(ProfileInterestsViewControllerTest, RebuildsTheGridOnlyForADifferentStateAndRemovesItWithoutInterests)
{
    show();
    EXPECT_EQ(controller->pillsView(), nullptr);

    states.send(profileState());
    const QPointer<PillsView> first = controller->pillsView();
    const QPointer<DividerView> firstDivider = controller->dividerView();
    ASSERT_NE(first, nullptr);

    // An equal state keeps the same grid object.
    states.send(profileState());
    EXPECT_EQ(controller->pillsView(), first);

    auto other = profileState();
    other.highlightCommonPassion = false;
    states.send(other);
    // A state that differs only in highlighting replaces both the grid and the divider, and the
    // new pills are unselected.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(firstDivider.isNull());
    ASSERT_NE(controller->pillsView(), nullptr);
    EXPECT_FALSE(controller->pillsView()->pills().front().isSelected);
    const QPointer<PillsView> second = controller->pillsView();

    other.interests.clear();
    // With no interests, the grid and the divider are removed, and the view fits to a height of 0.
    states.send(other);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(controller->pillsView(), nullptr);
    EXPECT_EQ(controller->dividerView(), nullptr);
    fit();
    EXPECT_EQ(controller->view().height(), 0);
}

TEST_F(ProfileInterestsViewControllerTest, ShowsAStateSentLaterFromAnotherThreadOnTheMainThread)
{
    show();

    std::thread([&] { states.send(profileState()); }).join();
    // Nothing appears before drain, even though send has returned.
    EXPECT_EQ(controller->pillsView(), nullptr);
    queue->drain();

    ASSERT_NE(controller->pillsView(), nullptr);
    // All twelve profile interests appear.
    EXPECT_EQ(controller->pillsView()->pills().size(), profileState().interests.size());
}

TEST_F(ProfileInterestsViewControllerTest, LooksAsRecorded)
{
    states.send(profileState());
    show();

    const auto image = renderWidget(controller->view(), controller->view().size());

    // The image is checked against the one stored under this name.
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "profile_interests_view"));
}

} // namespace
} // namespace zeruv
