#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "foundations/streams/any_cancellable.h"

namespace zeruv::detail {

// The subscriptions an operator made for one downstream subscriber, ended together.
class Lifetime {
public:
    using Key = std::uint64_t;

    bool isCancelled() const noexcept { return cancelled_.load(std::memory_order_acquire); }

    // Keeps `part` until `cancelAll()`; once cancelled, cancels `part` at once.
    Key add(AnyCancellable part);
    // Forgets the part under `key` (it has finished); its handle is released, which cancels it.
    void remove(Key key);
    void cancelAll() noexcept;

    // A handle whose cancellation ends this lifetime.
    static AnyCancellable handle(std::shared_ptr<Lifetime> lifetime);

private:
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    Key nextKey_ = 0;
    std::vector<std::pair<Key, AnyCancellable>> parts_;
};

} // namespace zeruv::detail
