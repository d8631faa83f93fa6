/*
 * Answers configuration reads from a map of per-key subjects, creating a subject the first time a
 * key is observed or set and pushing later sets to that subject's observers.
 */
#include "host/config/in_memory_config_service.h"

namespace zeruv {

bool InMemoryConfigService::value(const ConfigKey<bool>& key)
{
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key.storedKey());
    // A key never set or observed has no entry and falls back to its default.
    return found == values_.end() ? key.defaultValue() : found->second.value();
}

AnyPublisher<bool> InMemoryConfigService::observe(const ConfigKey<bool>& key)
{
    std::lock_guard lock(mutex_);
    // try_emplace seeds an unseen key with its default and leaves an existing subject alone, so
    // all observers of one key share one subject.
    return values_.try_emplace(key.storedKey(), key.defaultValue()).first->second.asPublisher();
}

void InMemoryConfigService::setValue(const ConfigKey<bool>& key, bool value)
{
    setValue(key.storedKey(), value);
}

void InMemoryConfigService::setValue(const std::string& storedKey, bool value)
{
    std::unique_lock lock(mutex_);
    const auto [entry, inserted] = values_.try_emplace(storedKey, value);
    // A new entry already holds the value and nothing observes it yet, so there is nothing to
    // send.
    if (inserted) return;
    const CurrentValueSubject<bool> subject = entry->second;
    // Observers run without the lock, so they may read or set configuration themselves.
    lock.unlock();
    subject.send(value);
}

} // namespace zeruv
