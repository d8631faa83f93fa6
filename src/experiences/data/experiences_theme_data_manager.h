#pragma once

#include <optional>

#include "foundations/streams/any_publisher.h"
#include "host/domain/app_theme.h"

namespace zeruv {

// The experiences colours of the theme the application wears, followed over time.
class ExperiencesThemeDataManager {
public:
    virtual ~ExperiencesThemeDataManager() = default;

    // None first, then the experiences colours of every theme the application reports (none for
    // a theme without them, or no theme).
    virtual AnyPublisher<std::optional<AppTheme::Experiences>> get() const = 0;
};

} // namespace zeruv
