/*
 * Tests that AppThemeDataManagerImp turns the theme context's callbacks into a publisher of
 * optional themes, and that GetAppThemeAction passes that publisher on. Each test drives a
 * FakeThemeContext by hand: get() registers one observer per call, deliver() pushes a theme or
 * nullopt to every live observer, and observerCount() shows when a registration ends. The tests
 * pin down the first value a subscriber sees (nullopt, or the latest delivered theme) and that a
 * registration lasts while the publisher or any subscription made from it lives.
 */
#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_theme_context.h"
#include "theme/app_theme_data_manager_imp.h"
#include "theme/get_app_theme_action.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// Only the profile border differs between themes built here, so two calls with the same rgb
// compare equal and different rgb values tell deliveries apart.
AppTheme themeWithBorder(std::uint32_t rgb)
{
    AppTheme theme;
    theme.profile = AppTheme::ProfileColors{.border = AppTheme::Color(Color::fromRgb(rgb))};
    return theme;
}

class AppThemeDataManagerImpTest : public ::testing::Test {
protected:
    const std::shared_ptr<testing::FakeThemeContext> themeContext = std::make_shared<testing::FakeThemeContext>();
    const std::shared_ptr<AppThemeDataManagerImp> dataManager = std::make_shared<AppThemeDataManagerImp>(themeContext);
};

TEST_F(AppThemeDataManagerImpTest, YieldsNoThemeThenEveryDeliveredTheme)
{
    std::vector<std::optional<AppTheme>> received;
    const auto subscription =
        dataManager->get().sink([&](const std::optional<AppTheme>& theme) { received.push_back(theme); });

    themeContext->deliver(themeWithBorder(0x111111));
    themeContext->deliver(std::nullopt);
    themeContext->deliver(themeWithBorder(0x222222));

    // The leading nullopt comes from subscribing before any delivery; the third entry is the
    // delivered nullopt, passed on as a value rather than skipped.
    EXPECT_THAT(received, ElementsAre(std::nullopt, Optional(themeWithBorder(0x111111)), std::nullopt,
                                      Optional(themeWithBorder(0x222222))));
}

TEST_F(AppThemeDataManagerImpTest, AThemeDeliveredBeforeSubscribingIsTheFirstValue)
{
    const auto publisher = dataManager->get();
    // The delivery lands after get() has registered but before sink(), so the publisher must hold
    // the latest theme and replay it in place of the initial nullopt.
    themeContext->deliver(themeWithBorder(0x333333));

    std::vector<std::optional<AppTheme>> received;
    const auto subscription = publisher.sink([&](const std::optional<AppTheme>& theme) { received.push_back(theme); });

    EXPECT_THAT(received, ElementsAre(Optional(themeWithBorder(0x333333))));
}

TEST_F(AppThemeDataManagerImpTest, EveryCallRegistersAfresh)
{
    const auto first = dataManager->get();
    const auto second = dataManager->get();
    // Two get() calls give two observers on the context, not one shared registration.
    EXPECT_EQ(themeContext->observerCount(), 2U);

    std::vector<std::optional<AppTheme>> fromFirst;
    const auto subscription = first.sink([&](const std::optional<AppTheme>& theme) { fromFirst.push_back(theme); });
    std::vector<std::optional<AppTheme>> fromSecond;
    const auto laterSubscription =
        second.sink([&](const std::optional<AppTheme>& theme) { fromSecond.push_back(theme); });
    themeContext->deliver(themeWithBorder(0x444444));

    EXPECT_THAT(fromFirst, ElementsAre(std::nullopt, Optional(themeWithBorder(0x444444))));
    // One delivery reaches both publishers, and each subscriber sees the same sequence.
    EXPECT_EQ(fromSecond, fromFirst);
}

TEST_F(AppThemeDataManagerImpTest, TheRegistrationLastsWhileThePublisherOrASubscriptionLives)
{
    std::vector<std::optional<AppTheme>> received;
    AnyCancellable subscription;
    {
        const auto publisher = dataManager->get();
        subscription = publisher.sink([&](const std::optional<AppTheme>& theme) { received.push_back(theme); });
    }
    // The publisher has left scope, yet the subscription alone keeps the registration alive.
    EXPECT_EQ(themeContext->observerCount(), 1U);
    themeContext->deliver(themeWithBorder(0x555555));
    EXPECT_THAT(received, ElementsAre(std::nullopt, Optional(themeWithBorder(0x555555))));

    // Replacing the last subscription with an empty one, with the publisher already gone, ends the
    // registration.
    subscription = AnyCancellable();
    EXPECT_EQ(themeContext->observerCount(), 0U);
}

TEST_F(AppThemeDataManagerImpTest, ADroppedPublisherNobodySubscribedToEndsItsRegistration)
{
    // The publisher is discarded at once with no subscriber, so its observer is removed as it
    // dies.
    static_cast<void>(dataManager->get());
    EXPECT_EQ(themeContext->observerCount(), 0U);
}

TEST(GetAppThemeAction, FollowsTheDataManager)
{
    const auto themeContext = std::make_shared<testing::FakeThemeContext>();
    // The action wraps a data manager; calling it yields a publisher with the same behaviour,
    // including the leading nullopt.
    const GetAppThemeAction getAppTheme(std::make_shared<AppThemeDataManagerImp>(themeContext));

    std::vector<std::optional<AppTheme>> received;
    const auto subscription =
        getAppTheme().sink([&](const std::optional<AppTheme>& theme) { received.push_back(theme); });
    themeContext->deliver(themeWithBorder(0x666666));

    EXPECT_THAT(received, ElementsAre(std::nullopt, Optional(themeWithBorder(0x666666))));
}

} // namespace
} // namespace zeruv
