/*
 * Builds the colour set the experiences views paint with, either the application's defaults or a
 * theme's colours laid over those defaults.
 */
#include "experiences/experiences_theme.h"

#include <optional>

#include "host/app_kit/vorrel.h"

namespace zeruv {

ExperiencesTheme ExperiencesTheme::defaultTheme()
{
    return {
        .title = Vorrel::textBase(),
        .episodeNumber = vorrelLighterGray(),
        .pageIndicator = Vorrel::pageIndicatorTint(),
        .currentPageIndicator = vorrelBrand(),
    };
}

ExperiencesTheme toExperiencesTheme(const AppTheme::Experiences& colors)
{
    // A theme colour is used when present; an absent one keeps the default's colour.
    const auto pick = [](const std::optional<AppTheme::Color>& color, Color fallback) {
        return color ? color->colorValue() : fallback;
    };
    const auto fallback = ExperiencesTheme::defaultTheme();
    // A theme that gives only a title colour yields that title with the default episode-number,
    // indicator and current-indicator colours.
    return {
        .title = pick(colors.title, fallback.title),
        .episodeNumber = pick(colors.episodeNumber, fallback.episodeNumber),
        .pageIndicator = pick(colors.pageIndicator, fallback.pageIndicator),
        .currentPageIndicator = pick(colors.currentPageIndicator, fallback.currentPageIndicator),
    };
}

} // namespace zeruv
