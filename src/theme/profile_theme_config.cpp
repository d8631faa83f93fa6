/*
 * Resolves each profile colour role by following two member pointers into the app theme, first the
 * theme's colour set and then the role within it, and falling back to a fixed design colour.
 * themeColor walks that chain and returns null at any missing link or when themeApplies rejects
 * the theme; color turns the result into a Color or the fallback. The down-button gradient uses
 * the theme's colour list when present and a two-stop default otherwise.
 */
#include "theme/profile_theme_config.h"

#include <utility>

#include "host/app_kit/vorrel.h"
#include "theme/vorrel_profile_preview_colors.h"

namespace zeruv {

namespace {
using Profile = AppTheme::ProfileColors;
using Brand = AppTheme::BrandColors;
} // namespace

ProfileThemeConfig::ProfileThemeConfig(bool isOnRecs, std::optional<AppTheme> appTheme)
    : isOnRecs_(isOnRecs), appTheme_(std::move(appTheme))
{}

// Written on the main thread, read wherever a view draws: atomic so that no read is torn.
bool ProfileThemeConfig::isOnRecs() const
{
    // Relaxed order suffices: the flag guards no other data, and each read needs only a whole
    // value.
    return isOnRecs_.load(std::memory_order_relaxed);
}

void ProfileThemeConfig::setIsOnRecs(bool isOnRecs)
{
    isOnRecs_.store(isOnRecs, std::memory_order_relaxed);
}

Color ProfileThemeConfig::borderColor() const
{
    return color(&AppTheme::profile, &Profile::border, Vorrel::borderLightGray());
}

Color ProfileThemeConfig::primaryTextColor() const
{
    return color(&AppTheme::profile, &Profile::primaryText, vorrelLighterGray());
}

Color ProfileThemeConfig::headerTextColor() const
{
    return color(&AppTheme::profile, &Profile::headerText, Vorrel::textBase());
}

Color ProfileThemeConfig::profileBackgroundColor() const
{
    return color(&AppTheme::profile, &Profile::background, Color::white());
}

Color ProfileThemeConfig::photoBackgroundColor() const
{
    return color(&AppTheme::profile, &Profile::photoBackground, vorrelProfilePreviewPhotoCollectionViewBackground());
}

Color ProfileThemeConfig::identityIconColor() const
{
    return color(&AppTheme::profile, &Profile::identityIcon, vorrelProfilePreviewInfoIcon());
}

Color ProfileThemeConfig::brandHighlightColor() const
{
    return color(&AppTheme::brand, &Brand::brandHighlight, vorrelBrand());
}

std::vector<Color> ProfileThemeConfig::downButtonGradientColors() const
{
    // A themed gradient is returned as the theme gives it; the default lists the bottom stop
    // before the top one.
    if (const auto* themed = themeColor(&AppTheme::profile, &Profile::downButtonGradient)) {
        return themed->cgColors();
    }
    return {vorrelStatusBottomGradient(), vorrelStatusTopGradient()};
}

Color ProfileThemeConfig::highlightColor() const
{
    // Shares its fallback with brandHighlightColor but reads a separate role, so a theme may
    // colour the two differently.
    return color(&AppTheme::brand, &Brand::highlight, vorrelBrand());
}

Color ProfileThemeConfig::pageControlUnselectedColor() const
{
    return color(&AppTheme::profile, &Profile::pageControlUnselected, Vorrel::pageIndicatorTint());
}

template <class Set>
const AppTheme::Color* ProfileThemeConfig::themeColor(const std::optional<Set> AppTheme::*set,
                                                      const std::optional<AppTheme::Color> Set::*role) const
{
    // Any missing link gives null: no theme, a theme that does not apply here, no colour set, or
    // no colour for the role.
    if (!appTheme_ || !themeApplies(*appTheme_)) return nullptr;
    const auto& colors = (*appTheme_).*set;
    if (!colors) return nullptr;
    const auto& themed = (*colors).*role;
    // Points into appTheme_, which is const for the config's whole life, so the pointer stays
    // valid while the config does.
    return themed ? &*themed : nullptr;
}

template <class Set>
Color ProfileThemeConfig::color(const std::optional<Set> AppTheme::*set,
                                const std::optional<AppTheme::Color> Set::*role, Color fallback) const
{
    const auto* themed = themeColor(set, role);
    return themed ? themed->colorValue() : fallback;
}

// A promotional theme placed on the recommendations stack re-skins the profile only when it is
// opened from that stack; any other theme applies wherever the profile is opened.
bool ProfileThemeConfig::themeApplies(const AppTheme& theme) const
{
    // A promotional theme placed on recommendations with isOnRecs false gives false, so every role
    // falls back; with another placement or kind it applies either way.
    const bool restrictedToRecs =
        theme.kind == AppTheme::Kind::promotional && theme.placement == AppTheme::Placement::recommendations;
    return !restrictedToRecs || isOnRecs();
}

} // namespace zeruv
