#pragma once

#include <memory>

#include "host/domain/theme_context_protocol.h"
#include "theme/app_theme_data_manager.h"

namespace zeruv {

// Relays the theme context. Each get() makes its own subject and registration, which end when the
// publisher and every subscription to it are gone.
class AppThemeDataManagerImp final : public AppThemeDataManager {
public:
    explicit AppThemeDataManagerImp(std::shared_ptr<ThemeContextProtocol> themeContext);

    AnyPublisher<std::optional<AppTheme>> get() const override;

private:
    const std::shared_ptr<ThemeContextProtocol> themeContext_;
};

} // namespace zeruv
