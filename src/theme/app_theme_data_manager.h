#pragma once

#include <optional>

#include "foundations/streams/any_publisher.h"
#include "host/domain/app_theme.h"

namespace zeruv {

// The theme the application wears, followed over time.
class AppThemeDataManager {
public:
    virtual ~AppThemeDataManager() = default;

    // No theme first, then every theme the application reports.
    virtual AnyPublisher<std::optional<AppTheme>> get() const = 0;
};

} // namespace zeruv
