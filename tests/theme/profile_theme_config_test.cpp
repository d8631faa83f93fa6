/*
 * Tests ProfileThemeConfig, which picks each profile screen colour from an optional AppTheme or
 * falls back to the screen's own default. Each single-colour role is described once in a Role
 * table (getter, theme setter, fallback), so tests loop over every role; fullTheme fills all roles
 * with distinct colours, and expectThemed and expectDefaults check every role plus the down-button
 * gradient. Tests cover a single missing role, a missing colour set, a gradient in a single-colour
 * slot, and the rule that a promotional theme placed on recommendations applies only while the
 * profile is on the recs stack, which setIsOnRecs can flip on an existing config.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/app_kit/vorrel.h"
#include "theme/profile_theme_config.h"
#include "theme/vorrel_profile_preview_colors.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;

// One single-colour role: how to read it, where a theme keeps it, and the screen's own colour.
struct Role {
    std::string name;
    // Pointer to the config getter for this role, called as (config.*read)().
    Color (ProfileThemeConfig::*read)() const;
    // Writes a colour into the theme's profile or brand set, creating that set first if it is
    // absent.
    std::function<void(AppTheme&, AppTheme::Color)> setInTheme;
    // The colour expected when the theme gives none for this role or does not apply.
    Color fallback;
};

// Order matters: fullTheme and expectThemed both give role i the colour themeColorFor(i), so
// inserting or reordering roles changes every later role's expected colour, consistently on both
// sides.
std::vector<Role> singleColourRoles()
{
    // Turns a pointer to a ProfileColors slot into a setter; emplace creates an empty
    // ProfileColors first so one role can be set without the others.
    const auto profile = [](std::optional<AppTheme::Color> AppTheme::ProfileColors::*slot) {
        return [slot](AppTheme& theme, AppTheme::Color color) {
            if (!theme.profile) theme.profile.emplace();
            (*theme.profile).*slot = std::move(color);
        };
    };
    // The same for BrandColors, which hold brandHighlight and highlight, so dropping the brand set
    // affects just those two roles.
    const auto brand = [](std::optional<AppTheme::Color> AppTheme::BrandColors::*slot) {
        return [slot](AppTheme& theme, AppTheme::Color color) {
            if (!theme.brand) theme.brand.emplace();
            (*theme.brand).*slot = std::move(color);
        };
    };
    using C = ProfileThemeConfig;
    using P = AppTheme::ProfileColors;
    using B = AppTheme::BrandColors;
    // Nine roles; brandHighlight and highlight share the fallback vorrelBrand().
    return {
        {"border", &C::borderColor, profile(&P::border), Vorrel::borderLightGray()},
        {"primaryText", &C::primaryTextColor, profile(&P::primaryText), vorrelLighterGray()},
        {"headerText", &C::headerTextColor, profile(&P::headerText), Vorrel::textBase()},
        {"profileBackground", &C::profileBackgroundColor, profile(&P::background), Color::white()},
        {"photoBackground", &C::photoBackgroundColor, profile(&P::photoBackground), Color::fromRgb(0xF0F0F0)},
        {"identityIcon", &C::identityIconColor, profile(&P::identityIcon), Color{0.422, 0.398, 0.399, 1.0}},
        {"brandHighlight", &C::brandHighlightColor, brand(&B::brandHighlight), vorrelBrand()},
        {"highlight", &C::highlightColor, brand(&B::highlight), vorrelBrand()},
        {"pageControlUnselected", &C::pageControlUnselectedColor, profile(&P::pageControlUnselected),
         Vorrel::pageIndicatorTint()},
    };
}

// A colour no default uses, different for every role.
Color themeColorFor(std::size_t index)
{
    // Index 0 gives 0x102030 and index 8 gives 0x102038, so a role that wrongly falls back, or
    // reads another role's slot, fails its check.
    return Color::fromRgb(0x102030 + static_cast<std::uint32_t>(index));
}

// Bottom stop first, then top, as the config returns them when nothing themes the gradient.
const std::vector<Color> defaultGradient{vorrelStatusBottomGradient(), vorrelStatusTopGradient()};
// Three stops, so a test notices if the config drops or reorders the stops after the first.
const std::vector<Color> themeGradient{Color::fromRgb(0x0000AA), Color::fromRgb(0x00AA00), Color::fromRgb(0xAA0000)};

// A theme that has a colour for every role.
AppTheme fullTheme(AppTheme::Kind kind = AppTheme::Kind::standard,
                   AppTheme::Placement placement = AppTheme::Placement::everywhere)
{
    AppTheme theme{.kind = kind, .placement = placement};
    const auto roles = singleColourRoles();
    for (std::size_t i = 0; i < roles.size(); ++i) {
        roles[i].setInTheme(theme, AppTheme::Color(themeColorFor(i)));
    }
    // The profile set exists here because the loop above created it; the colour is the first stop
    // plus the rest, and expectThemed expects all three as one flat list in that order.
    theme.profile->downButtonGradient = AppTheme::Color(themeGradient[0], {themeGradient[1], themeGradient[2]});
    return theme;
}

void expectDefaults(const ProfileThemeConfig& config)
{
    for (const Role& role : singleColourRoles()) {
        // Streaming the role name makes a failure say which role broke.
        EXPECT_EQ((config.*role.read)(), role.fallback) << role.name;
    }
    EXPECT_EQ(config.downButtonGradientColors(), defaultGradient);
}

void expectThemed(const ProfileThemeConfig& config)
{
    const auto roles = singleColourRoles();
    for (std::size_t i = 0; i < roles.size(); ++i) {
        EXPECT_EQ((config.*roles[i].read)(), themeColorFor(i)) << roles[i].name;
    }
    EXPECT_EQ(config.downButtonGradientColors(), themeGradient);
}

TEST(ProfileThemeConfig, WithoutAThemeEveryRoleHasItsDefaultWhereverTheProfileIsOpened)
{
    // With no theme, whether the profile is on the recs stack makes no difference.
    for (const bool isOnRecs : {false, true}) {
        SCOPED_TRACE(isOnRecs ? "on recs" : "elsewhere");
        expectDefaults(ProfileThemeConfig(isOnRecs, std::nullopt));
    }
}

TEST(ProfileThemeConfig, DefaultGradientIsBottomThenTop)
{
    EXPECT_THAT(ProfileThemeConfig(false, std::nullopt).downButtonGradientColors(),
                ElementsAre(vorrelStatusBottomGradient(), vorrelStatusTopGradient()));
}

TEST(ProfileThemeConfig, DefaultsShareTheColoursOfThePreviewConstructors)
{
    const ProfileThemeConfig config(false, std::nullopt);
    // Ties these fallbacks to the preview colour functions so both places keep the same colours.
    EXPECT_EQ(config.photoBackgroundColor(), vorrelProfilePreviewPhotoCollectionViewBackground());
    EXPECT_EQ(config.identityIconColor(), vorrelProfilePreviewInfoIcon());
}

TEST(ProfileThemeConfig, AnApplyingThemeGivesEachRoleItsOwnColour)
{
    expectThemed(ProfileThemeConfig(false, fullTheme()));
}

TEST(ProfileThemeConfig, EachRoleMissingFromTheThemeFallsBackAlone)
{
    const auto roles = singleColourRoles();
    // Each round leaves out one role and sets all others; the gradient is never set here, so it
    // stays at its default in every round.
    for (std::size_t missing = 0; missing < roles.size(); ++missing) {
        AppTheme theme;
        for (std::size_t i = 0; i < roles.size(); ++i) {
            if (i != missing) roles[i].setInTheme(theme, AppTheme::Color(themeColorFor(i)));
        }
        const ProfileThemeConfig config(false, theme);
        for (std::size_t i = 0; i < roles.size(); ++i) {
            EXPECT_EQ((config.*roles[i].read)(), i == missing ? roles[i].fallback : themeColorFor(i))
                << roles[i].name << " with " << roles[missing].name << " missing";
        }
        EXPECT_EQ(config.downButtonGradientColors(), defaultGradient);
    }
}

TEST(ProfileThemeConfig, AMissingColourSetFallsBackForAllItsRoles)
{
    AppTheme withoutProfile = fullTheme();
    // Dropping the whole profile set makes profile roles and the gradient fall back, while brand
    // roles keep their theme colours, as the EXPECT_NE checks.
    withoutProfile.profile.reset();
    const ProfileThemeConfig noProfile(false, withoutProfile);
    EXPECT_EQ(noProfile.borderColor(), Vorrel::borderLightGray());
    EXPECT_EQ(noProfile.downButtonGradientColors(), defaultGradient);
    EXPECT_NE(noProfile.brandHighlightColor(), vorrelBrand());

    AppTheme withoutBrand = fullTheme();
    // Dropping the brand set affects only the two brand roles; profile roles keep their theme
    // colours.
    withoutBrand.brand.reset();
    const ProfileThemeConfig noBrand(false, withoutBrand);
    EXPECT_EQ(noBrand.brandHighlightColor(), vorrelBrand());
    EXPECT_EQ(noBrand.highlightColor(), vorrelBrand());
    EXPECT_NE(noBrand.borderColor(), Vorrel::borderLightGray());
}

TEST(ProfileThemeConfig, ASingleColourRoleTakesTheFirstStopOfAGradient)
{
    AppTheme theme;
    // A two-stop colour in a single-colour slot: the role reads only the first stop.
    theme.profile = AppTheme::ProfileColors{.border = AppTheme::Color(themeGradient[0], {themeGradient[1]})};
    EXPECT_EQ(ProfileThemeConfig(false, theme).borderColor(), themeGradient[0]);
}

TEST(ProfileThemeConfig, AThemeAppliesOffTheRecsStackUnlessItIsAPromotionOfTheRecsStack)
{
    using Kind = AppTheme::Kind;
    using Placement = AppTheme::Placement;
    struct Case {
        Kind kind;
        Placement placement;
        bool isOnRecs;
        bool applies;
    };
    // Only a promotional theme placed on recommendations, seen off the recs stack, falls back;
    // every other combination applies.
    const Case cases[] = {
        {Kind::standard, Placement::everywhere, false, true},
        {Kind::standard, Placement::everywhere, true, true},
        {Kind::standard, Placement::recommendations, false, true},
        {Kind::standard, Placement::recommendations, true, true},
        {Kind::promotional, Placement::everywhere, false, true},
        {Kind::promotional, Placement::everywhere, true, true},
        {Kind::promotional, Placement::recommendations, false, false},
        {Kind::promotional, Placement::recommendations, true, true},
    };
    for (const Case& c : cases) {
        // The enums print as integers so a failing case can be identified.
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << ", placement "
                                          << static_cast<int>(c.placement) << ", on recs " << c.isOnRecs);
        const ProfileThemeConfig config(c.isOnRecs, fullTheme(c.kind, c.placement));
        if (c.applies) {
            expectThemed(config);
        } else {
            expectDefaults(config);
        }
    }
}

TEST(ProfileThemeConfig, MovingOnAndOffTheRecsStackSwitchesARestrictedThemeWithoutANewConfig)
{
    // Built without isOnRecs, the config starts off the recs stack, so this restricted theme does
    // not apply yet.
    ProfileThemeConfig config(fullTheme(AppTheme::Kind::promotional, AppTheme::Placement::recommendations));
    EXPECT_FALSE(config.isOnRecs());
    expectDefaults(config);

    // Flipping isOnRecs changes what every getter of the same object returns.
    config.setIsOnRecs(true);
    EXPECT_TRUE(config.isOnRecs());
    expectThemed(config);

    config.setIsOnRecs(false);
    expectDefaults(config);
}

} // namespace
} // namespace zeruv
