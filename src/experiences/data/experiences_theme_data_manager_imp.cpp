/*
 * Turns the theme context's theme callbacks into a publisher of the theme's experiences colours,
 * with one registration for each get() call.
 */
#include "experiences/data/experiences_theme_data_manager_imp.h"

#include <utility>

#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/map.h"

namespace zeruv {

ExperiencesThemeDataManagerImp::ExperiencesThemeDataManagerImp(std::shared_ptr<ThemeContextProtocol> themeContext)
    : themeContext_(std::move(themeContext))
{}

AnyPublisher<std::optional<AppTheme::Experiences>> ExperiencesThemeDataManagerImp::get() const
{
    // Starts at none, so a subscriber has a value before the theme context reports any.
    const CurrentValueSubject<std::optional<AppTheme::Experiences>> subject(std::nullopt);
    const AnyCancellable registration = themeContext_->observeTheme(
        [subject](const std::optional<AppTheme>& theme) { subject.send(theme ? theme->experiences : std::nullopt); });
    // The identity map only captures the registration, so the handler stays registered while the
    // publisher or a subscription holds this closure.
    return subject.map([registration](const std::optional<AppTheme::Experiences>& colors) { return colors; });
}

} // namespace zeruv
