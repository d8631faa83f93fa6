/*
 * Keeps change handlers by scope and key in a shared registry that cancellation handles hold
 * weakly; notify copies the matching handlers under the lock and calls them outside it, each only
 * while its flag is still set.
 */
#include "host/storage/key_observers.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace zeruv {

namespace {

struct Registration {
    explicit Registration(KeyObservers::Handler h) : handler(std::move(h)) {}

    const KeyObservers::Handler handler;
    std::atomic<bool> active{true};
};

using Address = std::pair<std::string, std::string>; // scope and key

} // namespace

struct KeyObservers::Registry {
    // Erases only the entry holding this very registration, so another registration of the same
    // handler or key stays.
    void remove(const Address& address, const std::shared_ptr<Registration>& registration)
    {
        std::lock_guard lock(mutex);
        const auto [first, last] = registrations.equal_range(address);
        for (auto entry = first; entry != last; ++entry)
            if (entry->second == registration) {
                registrations.erase(entry);
                return;
            }
    }

    std::mutex mutex;
    // A multimap keeps the handlers of one key in the order they were registered.
    std::multimap<Address, std::shared_ptr<Registration>> registrations;
};

KeyObservers::KeyObservers() : registry_(std::make_shared<Registry>()) {}

AnyCancellable KeyObservers::add(std::string scope, std::string key, Handler handler)
{
    auto registration = std::make_shared<Registration>(std::move(handler));
    Address address(std::move(scope), std::move(key));
    {
        std::lock_guard lock(registry_->mutex);
        registry_->registrations.emplace(address, registration);
    }
    return AnyCancellable(
        [registry = std::weak_ptr(registry_), address = std::move(address), registration = std::move(registration)] {
            // The flag is cleared first so a notify round that already copied this registration
            // skips it; the release store pairs with the acquire load there.
            registration->active.store(false, std::memory_order_release);
            if (const auto alive = registry.lock()) alive->remove(address, registration);
        });
}

void KeyObservers::notify(const std::string& scope, const std::string& key,
                          const std::optional<nlohmann::json>& newValue) const
{
    std::vector<std::shared_ptr<Registration>> handlers;
    {
        std::lock_guard lock(registry_->mutex);
        const auto [first, last] = registry_->registrations.equal_range(Address(scope, key));
        for (auto entry = first; entry != last; ++entry) handlers.push_back(entry->second);
    }
    // The copied pointers keep each registration alive for this round; a handler added during the
    // round is not in the copy and is first called on the next change.
    for (const auto& registration : handlers)
        if (registration->active.load(std::memory_order_acquire)) registration->handler(newValue);
}

} // namespace zeruv
