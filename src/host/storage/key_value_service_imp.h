#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/storage/key_value_service.h"
#include "host/storage/value_store.h"

namespace zeruv {

// One user's key-value service kept in a value store, in that user's scope. Its handlers hear the
// changes made through any service of the same user on the same store.
class KeyValueServiceImp final : public KeyValueService {
public:
    KeyValueServiceImp(std::shared_ptr<ValueStore> store, std::string_view userID);

private:
    std::optional<nlohmann::json> storedValue(const std::string& name) const override;
    Result<void> store(const std::string& name, const nlohmann::json& value) override;
    Result<void> erase(const std::string& name) override;
    AnyCancellable observe(const std::string& name, ChangeHandler handler) override;

    const std::shared_ptr<ValueStore> store_;
    const std::string scope_;
};

} // namespace zeruv
