#include "adapters/sqlite/sqlite_transaction.h"

#include <utility>

namespace zeruv {

SqliteResult<SqliteTransaction> SqliteTransaction::begin(SqliteConnection& connection)
{
    if (auto begun = connection.execute("BEGIN IMMEDIATE"); !begun) return std::unexpected(begun.error());
    return SqliteTransaction(connection);
}

SqliteTransaction::SqliteTransaction(SqliteTransaction&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr))
{}

SqliteTransaction::~SqliteTransaction()
{
    // Every statement of the transaction is finished by now, so SQLite has no reason to refuse.
    if (connection_) (void)connection_->execute("ROLLBACK");
}

SqliteResult<void> SqliteTransaction::commit()
{
    auto committed = connection_->execute("COMMIT");
    if (committed) connection_ = nullptr;
    return committed;
}

} // namespace zeruv
