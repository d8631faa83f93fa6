/*
 * Gives one user's key-value service by forwarding each read, write, removal and observation to a
 * shared value store, in the scope made from the user ID once at construction.
 */
#include "host/storage/key_value_service_imp.h"

#include <utility>

namespace zeruv {

KeyValueServiceImp::KeyValueServiceImp(std::shared_ptr<ValueStore> store, std::string_view userID)
    : store_(std::move(store)), scope_(ValueStore::userScope(userID))
{}

std::optional<nlohmann::json> KeyValueServiceImp::storedValue(const std::string& name) const
{
    return store_->value(scope_, name);
}

Result<void> KeyValueServiceImp::store(const std::string& name, const nlohmann::json& value)
{
    return store_->setValue(scope_, name, value);
}

Result<void> KeyValueServiceImp::erase(const std::string& name)
{
    return store_->removeValue(scope_, name);
}

AnyCancellable KeyValueServiceImp::observe(const std::string& name, ChangeHandler handler)
{
    return store_->onChange(scope_, name, std::move(handler));
}

} // namespace zeruv
