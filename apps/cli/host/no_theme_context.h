#pragma once

#include "host/domain/theme_context_protocol.h"

namespace zeruv::cli {

// The application in its own colours: a theme context that never reports a theme.
class NoThemeContext final : public ThemeContextProtocol {
public:
    [[nodiscard]] AnyCancellable observeTheme(ThemeHandler /*onTheme*/) override { return {}; }
};

} // namespace zeruv::cli
