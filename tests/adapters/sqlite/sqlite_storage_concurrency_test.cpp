/*
 * Runs the shared storage concurrency suite against a SQLite store in a scratch folder.
 */
#include "host/storage/support/storage_concurrency_test.h"
#include "sqlite_storage.h"

namespace zeruv::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(Sqlite, StorageConcurrencyTest, SqliteStorage);

} // namespace zeruv::testing
