#pragma once

#include "host/color.h"
#include "host/domain/app_theme.h"

namespace zeruv {

// The colours the experiences views draw with.
struct ExperiencesTheme {
    Color title;
    Color episodeNumber;
    Color pageIndicator;
    Color currentPageIndicator;

    // The application's own colours.
    static ExperiencesTheme defaultTheme();

    bool operator==(const ExperiencesTheme&) const = default;
};

// A theme's experiences colours, each colour the theme leaves out taken from the default theme.
ExperiencesTheme toExperiencesTheme(const AppTheme::Experiences& colors);

} // namespace zeruv
