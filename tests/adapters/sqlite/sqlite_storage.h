#pragma once

#include <memory>

#include "adapters/sqlite/sqlite_value_store.h"
#include "scratch_directory.h"

namespace zeruv::testing {

// A SQLite value store in a file of a scratch folder of its own, for the contract suites.
struct SqliteStorage {
    ScratchDirectory directory;
    std::shared_ptr<ValueStore> store = SqliteValueStore::open(directory.path() / "store.db");
};

} // namespace zeruv::testing
