/*
 * Keeps texts in a map keyed by scope and key, each access under one mutex; writes always succeed.
 */
#include "host/storage/in_memory_value_store.h"

namespace zeruv {

std::optional<std::string> InMemoryValueStore::readText(const std::string& scope, const std::string& key)
{
    std::lock_guard lock(mutex_);
    const auto found = texts_.find({scope, key});
    if (found == texts_.end()) return std::nullopt;
    // The copy is made before the lock is released.
    return found->second;
}

Result<void> InMemoryValueStore::writeText(const std::string& scope, const std::string& key, const std::string& text)
{
    std::lock_guard lock(mutex_);
    texts_.insert_or_assign({scope, key}, text);
    return {};
}

Result<bool> InMemoryValueStore::eraseText(const std::string& scope, const std::string& key)
{
    std::lock_guard lock(mutex_);
    // True only when a text was stored there.
    return texts_.erase({scope, key}) > 0;
}

std::string InMemoryValueStore::location() const
{
    return "memory";
}

} // namespace zeruv
