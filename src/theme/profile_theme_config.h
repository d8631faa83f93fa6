#pragma once

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "host/color.h"
#include "host/domain/app_theme.h"

namespace zeruv {

// The colours of the profile screen, by role: the app theme's colour when the theme applies and
// has one for the role, otherwise the screen's own. Every read looks again, so a change of
// `isOnRecs` shows at the next read. Shared by the screen's views; safe to read from any thread.
class ProfileThemeConfig {
public:
    // `isOnRecs`: the profile is shown from the recommendations card stack.
    ProfileThemeConfig(bool isOnRecs, std::optional<AppTheme> appTheme);
    // Not on the recommendations card stack.
    explicit ProfileThemeConfig(std::optional<AppTheme> appTheme) : ProfileThemeConfig(false, std::move(appTheme)) {}

    ProfileThemeConfig(const ProfileThemeConfig&) = delete;
    ProfileThemeConfig& operator=(const ProfileThemeConfig&) = delete;

    bool isOnRecs() const;
    void setIsOnRecs(bool isOnRecs);
    const std::optional<AppTheme>& appTheme() const { return appTheme_; }

    Color borderColor() const;
    Color primaryTextColor() const;
    Color headerTextColor() const;
    Color profileBackgroundColor() const;
    Color photoBackgroundColor() const;
    Color identityIconColor() const;
    Color brandHighlightColor() const;
    // Bottom stop first.
    std::vector<Color> downButtonGradientColors() const;
    Color highlightColor() const;
    Color pageControlUnselectedColor() const;

private:
    // The theme's colour for a role, when a theme applies and has it.
    template <class Set>
    const AppTheme::Color* themeColor(const std::optional<Set> AppTheme::*set,
                                      const std::optional<AppTheme::Color> Set::*role) const;
    template <class Set>
    Color color(const std::optional<Set> AppTheme::*set, const std::optional<AppTheme::Color> Set::*role,
                Color fallback) const;
    bool themeApplies(const AppTheme& theme) const;

    std::atomic<bool> isOnRecs_;
    const std::optional<AppTheme> appTheme_;
};

} // namespace zeruv
