/*
 * Forwards every user-defaults call to the shared value store under the unscoped scope. That scope
 * is the empty string, and each user scope carries a "user:" prefix, so defaults never collide
 * with a user's keys.
 */
#include "host/storage/user_defaults_imp.h"

#include <utility>

namespace zeruv {

UserDefaultsImp::UserDefaultsImp(std::shared_ptr<ValueStore> store) : store_(std::move(store)) {}

std::optional<nlohmann::json> UserDefaultsImp::object(const std::string& key) const
{
    return store_->value(ValueStore::unscoped(), key);
}

Result<void> UserDefaultsImp::setObject(const std::string& key, const nlohmann::json& value)
{
    // Failures and change notices come from the store's setValue, which leaves the old value in
    // place when the write is refused.
    return store_->setValue(ValueStore::unscoped(), key, value);
}

Result<void> UserDefaultsImp::removeObject(const std::string& key)
{
    return store_->removeValue(ValueStore::unscoped(), key);
}

} // namespace zeruv
