#include "theme/app_theme_data_manager_imp.h"

#include <utility>

#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/map.h"

namespace zeruv {

AppThemeDataManagerImp::AppThemeDataManagerImp(std::shared_ptr<ThemeContextProtocol> themeContext)
    : themeContext_(std::move(themeContext))
{}

AnyPublisher<std::optional<AppTheme>> AppThemeDataManagerImp::get() const
{
    const CurrentValueSubject<std::optional<AppTheme>> subject(std::nullopt);
    const AnyCancellable registration =
        themeContext_->observeTheme([subject](const std::optional<AppTheme>& theme) { subject.send(theme); });
    // The registration rides along in the publisher and in each of its subscriptions, so the theme
    // context keeps delivering exactly as long as somebody can receive.
    return subject.map([registration](const std::optional<AppTheme>& theme) { return theme; });
}

} // namespace zeruv
