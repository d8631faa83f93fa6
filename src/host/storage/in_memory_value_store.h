#pragma once

#include <map>
#include <mutex>
#include <utility>

#include "host/storage/value_store.h"

namespace zeruv {

// A value store held in memory, for tests and the headless runner.
class InMemoryValueStore final : public ValueStore {
private:
    std::optional<std::string> readText(const std::string& scope, const std::string& key) override;
    Result<void> writeText(const std::string& scope, const std::string& key, const std::string& text) override;
    Result<bool> eraseText(const std::string& scope, const std::string& key) override;
    std::string location() const override;

    std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::string> texts_;
};

} // namespace zeruv
