#pragma once

#include <memory>

#include "experiences/data/experiences_theme_data_manager.h"
#include "host/domain/theme_context_protocol.h"

namespace zeruv {

// Follows the theme context; each get() registers anew, for as long as its publisher or a
// subscription to it lasts.
class ExperiencesThemeDataManagerImp final : public ExperiencesThemeDataManager {
public:
    explicit ExperiencesThemeDataManagerImp(std::shared_ptr<ThemeContextProtocol> themeContext);

    AnyPublisher<std::optional<AppTheme::Experiences>> get() const override;

private:
    const std::shared_ptr<ThemeContextProtocol> themeContext_;
};

} // namespace zeruv
