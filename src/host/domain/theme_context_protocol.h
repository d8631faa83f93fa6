#pragma once

#include <functional>
#include <optional>

#include "foundations/streams/any_cancellable.h"
#include "host/domain/app_theme.h"

namespace zeruv {

// The application's current skin.
class ThemeContextProtocol {
public:
    using ThemeHandler = std::function<void(const std::optional<AppTheme>&)>;

    virtual ~ThemeContextProtocol() = default;

    // Calls `onTheme` with the theme the application wears (none for its own colours) each time
    // the context chooses to tell, on a thread of its choosing, until the returned handle is
    // cancelled or its last copy released.
    [[nodiscard]] virtual AnyCancellable observeTheme(ThemeHandler onTheme) = 0;
};

} // namespace zeruv
