/*
 * Tests that the experiences theme data manager publishes the experiences colours carried by each
 * theme reported by a fake theme context, and that it stays registered with that context as long
 * as a publisher or a subscription to it lasts. The first test subscribes through
 * GetExperiencesThemeAction and records every published value. The second counts the context's
 * observers as the publisher and then the subscription are dropped.
 */
#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "experiences/data/experiences_theme_data_manager_imp.h"
#include "experiences/data/get_experiences_theme_action.h"
#include "theme/fake_theme_context.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using namespace zeruv::testing;
using Colors = std::optional<AppTheme::Experiences>;

// Only two colour slots are set and the rest keep their defaults, so comparing the whole value
// also checks that nothing else changed on the way.
const AppTheme::Experiences campaignColors{.title = AppTheme::Color(Color::fromRgb(0x102030)),
                                           .currentPageIndicator = AppTheme::Color(Color::fromRgb(0xFF0000))};

class ExperiencesThemeDataManagerImpTest : public ::testing::Test {
protected:
    const std::shared_ptr<FakeThemeContext> themes = std::make_shared<FakeThemeContext>();
    const std::shared_ptr<ExperiencesThemeDataManagerImp> dataManager =
        std::make_shared<ExperiencesThemeDataManagerImp>(themes);
};

TEST_F(ExperiencesThemeDataManagerImpTest, PublishesTheExperiencesColoursOfEveryThemeReported)
{
    std::vector<Colors> received;
    const auto subscription =
        GetExperiencesThemeAction(dataManager)().sink([&](const Colors& colors) { received.push_back(colors); });

    themes->deliver(AppTheme{.kind = AppTheme::Kind::promotional, .experiences = campaignColors});
    themes->deliver(AppTheme{.brand = AppTheme::BrandColors{.highlight = AppTheme::Color(Color::white())}});
    // An explicitly empty experiences value is published as an empty value, not as the nullopt of
    // a theme that has none.
    themes->deliver(AppTheme{.experiences = AppTheme::Experiences{}});
    themes->deliver(std::nullopt);

    // None before any theme, none for a theme without experiences colours and for no theme.
    EXPECT_THAT(received,
                ElementsAre(std::nullopt, campaignColors, std::nullopt, AppTheme::Experiences{}, std::nullopt));
}

TEST_F(ExperiencesThemeDataManagerImpTest, StaysRegisteredWhileThePublisherOrASubscriptionLasts)
{
    // Wrapping the publisher in an optional lets the test drop it with reset while keeping the
    // subscription; getting it is already enough to register one observer.
    auto publisher = std::make_optional(dataManager->get());
    EXPECT_EQ(themes->observerCount(), 1U);
    Colors last;
    auto subscription = publisher->sink([&](const Colors& colors) { last = colors; });

    publisher.reset();
    EXPECT_EQ(themes->observerCount(), 1U);
    themes->deliver(AppTheme{.experiences = campaignColors});
    EXPECT_EQ(last, campaignColors);

    // Cancelling the last holder removes the registration.
    subscription.cancel();
    EXPECT_EQ(themes->observerCount(), 0U);
}

} // namespace
} // namespace zeruv
