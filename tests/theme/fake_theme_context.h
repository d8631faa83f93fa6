#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>

#include "host/domain/theme_context_protocol.h"

namespace zeruv::testing {

// Keeps its observers until their handles go and delivers a theme to all of them on demand.
class FakeThemeContext final : public ThemeContextProtocol, public std::enable_shared_from_this<FakeThemeContext> {
public:
    AnyCancellable observeTheme(ThemeHandler onTheme) override
    {
        const int id = nextId_++;
        handlers_.emplace(id, std::move(onTheme));
        return AnyCancellable([weakSelf = weak_from_this(), id] {
            if (const auto self = weakSelf.lock()) self->handlers_.erase(id);
        });
    }

    void deliver(const std::optional<AppTheme>& theme)
    {
        // A copy, so that a handler may end its own registration.
        const auto handlers = handlers_;
        for (const auto& [id, handler] : handlers) handler(theme);
    }

    std::size_t observerCount() const { return handlers_.size(); }

private:
    std::map<int, ThemeHandler> handlers_;
    int nextId_ = 0;
};

} // namespace zeruv::testing
