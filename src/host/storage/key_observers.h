#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundations/streams/any_cancellable.h"

namespace zeruv {

// Change handlers registered per scope and key of a store, for the store to call after each
// change. Safe to use from any thread.
class KeyObservers {
public:
    using Handler = std::function<void(const std::optional<nlohmann::json>& newValue)>;

    KeyObservers();

    // Registers `handler` for `key` in `scope` until the returned handle is cancelled or its last
    // copy released; the handle may outlive these observers.
    [[nodiscard]] AnyCancellable add(std::string scope, std::string key, Handler handler);

    // Calls the handlers registered for `key` in `scope`, on this thread and with no lock held, so
    // that a handler may write, register or release; one released by an earlier handler of the
    // same round is skipped.
    void notify(const std::string& scope, const std::string& key, const std::optional<nlohmann::json>& newValue) const;

private:
    struct Registry;

    const std::shared_ptr<Registry> registry_;
};

} // namespace zeruv
