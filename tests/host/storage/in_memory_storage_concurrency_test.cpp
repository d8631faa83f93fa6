/*
 * Runs the concurrency suite over the in-memory value store, as the instance named InMemory.
 */
#include "host/storage/in_memory_storage.h"
#include "host/storage/support/storage_concurrency_test.h"

namespace zeruv::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(InMemory, StorageConcurrencyTest, InMemoryStorage);

} // namespace zeruv::testing
