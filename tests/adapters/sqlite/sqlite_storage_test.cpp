/*
 * Runs the shared storage contract suite against a SQLite store in a scratch folder.
 */
#include "host/storage/support/storage_contract_test.h"
#include "sqlite_storage.h"

namespace zeruv::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(Sqlite, StorageContractTest, SqliteStorage);

} // namespace zeruv::testing
