#pragma once

#include <memory>

#include "host/storage/in_memory_value_store.h"

namespace zeruv::testing {

// The in-memory value store, for the contract suites.
struct InMemoryStorage {
    std::shared_ptr<ValueStore> store = std::make_shared<InMemoryValueStore>();
};

} // namespace zeruv::testing
