#pragma once

#include <memory>

#include "host/storage/user_defaults.h"
#include "host/storage/value_store.h"

namespace zeruv {

// The user defaults kept in a value store: its unscoped values.
class UserDefaultsImp final : public UserDefaults {
public:
    explicit UserDefaultsImp(std::shared_ptr<ValueStore> store);

    std::optional<nlohmann::json> object(const std::string& key) const override;
    Result<void> setObject(const std::string& key, const nlohmann::json& value) override;
    Result<void> removeObject(const std::string& key) override;

private:
    const std::shared_ptr<ValueStore> store_;
};

} // namespace zeruv
