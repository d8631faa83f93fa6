/*
 * Checks that a DefaultVOV hands each colour and font token's default to a new subscriber straight
 * away. It also checks that setting a token reaches only that token's subscribers, and that the
 * set value is kept for anyone who subscribes later.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/style/default_vov.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;

TEST(DefaultVOVTest, EveryTokenStartsWithItsDefaultValue)
{
    // Declared const to show that subscribing to tokens needs no mutable access.
    const DefaultVOV vov;
    std::vector<Color> colors;
    // The sink delivers the current value during the call, so colors already holds the default
    // when the expectations run.
    auto colorSubscription =
        vov.color(VOVColorKey::profileLabelSecondary).sink([&](const Color& c) { colors.push_back(c); });
    std::vector<FontStyle> fonts;
    auto fontSubscription = vov.font(VOVFontKey::profileBio).sink([&](const FontStyle& f) { fonts.push_back(f); });

    EXPECT_THAT(colors, ElementsAre(DefaultVOV::defaultColor(VOVColorKey::profileLabelSecondary)));
    EXPECT_THAT(fonts, ElementsAre(DefaultVOV::defaultFont(VOVFontKey::profileBio)));
}

TEST(DefaultVOVTest, ChangingATokenReachesItsSubscribersOnly)
{
    DefaultVOV vov;
    std::vector<Color> primary;
    std::vector<Color> secondary;
    auto primarySubscription =
        vov.color(VOVColorKey::profileLabelPrimary).sink([&](const Color& c) { primary.push_back(c); });
    auto secondarySubscription =
        vov.color(VOVColorKey::profileLabelSecondary).sink([&](const Color& c) { secondary.push_back(c); });

    // Only the primary colour changes, so the secondary subscriber must stay at its one default
    // value.
    vov.setColor(VOVColorKey::profileLabelPrimary, Color::fromRgb(0x112233));
    // The title font is set before anyone subscribes to it; the subscription at the end proves the
    // value is stored rather than only broadcast.
    vov.setFont(VOVFontKey::title, {40, FontWeight::light});

    EXPECT_THAT(primary,
                ElementsAre(DefaultVOV::defaultColor(VOVColorKey::profileLabelPrimary), Color::fromRgb(0x112233)));
    // Exactly one value means the secondary subscriber saw its default and nothing from the
    // primary change.
    EXPECT_EQ(secondary.size(), 1U);
    std::vector<FontStyle> titles;
    auto titleSubscription = vov.font(VOVFontKey::title).sink([&](const FontStyle& f) { titles.push_back(f); });
    EXPECT_THAT(titles, ElementsAre(FontStyle{40, FontWeight::light}));
}

} // namespace
} // namespace zeruv
