/*
 * Ties a set of subscriptions to one lifetime so they end together: `add` files each part under a
 * new key unless `cancelAll` has already run, and `cancelAll` sets the flag and swaps the parts
 * out under the mutex, then cancels them unlocked.
 */
#include "foundations/streams/detail/lifetime.h"

#include <algorithm>

namespace zeruv::detail {

namespace {

class LifetimeNode final : public CancelNode {
public:
    explicit LifetimeNode(std::shared_ptr<Lifetime> lifetime) : lifetime_(std::move(lifetime)) {}
    void cancel() noexcept override { lifetime_->cancelAll(); }

private:
    std::shared_ptr<Lifetime> lifetime_;
};

} // namespace

Lifetime::Key Lifetime::add(AnyCancellable part)
{
    {
        std::lock_guard lock(mutex_);
        if (!isCancelled()) {
            parts_.emplace_back(nextKey_, std::move(part));
            return nextKey_++;
        }
    }
    // Cancelled after the lock is released, so a part whose cancel calls back into this lifetime
    // does not block on the mutex.
    part.cancel();
    return 0;
}

void Lifetime::remove(Key key)
{
    // Declared before the guard, so it is destroyed after the mutex is released; that destruction
    // is what cancels the part.
    AnyCancellable released;
    std::lock_guard lock(mutex_);
    auto it = std::find_if(parts_.begin(), parts_.end(), [key](const auto& p) { return p.first == key; });
    if (it == parts_.end()) return;
    released = std::move(it->second);
    parts_.erase(it);
}

void Lifetime::cancelAll() noexcept
{
    std::vector<std::pair<Key, AnyCancellable>> parts;
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a concurrent `add` either lands before the swap or sees the flag
        // and cancels its own part.
        cancelled_.store(true, std::memory_order_release);
        parts.swap(parts_);
    }
    for (auto& [key, part] : parts) part.cancel();
}

AnyCancellable Lifetime::handle(std::shared_ptr<Lifetime> lifetime)
{
    return AnyCancellable(static_cast<CancelNode*>(new LifetimeNode(std::move(lifetime))));
}

} // namespace zeruv::detail
