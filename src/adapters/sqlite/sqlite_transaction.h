#pragma once

#include "adapters/sqlite/sqlite_connection.h"

namespace zeruv {

// A write transaction on a connection; rolled back when destroyed before it is committed.
class SqliteTransaction {
public:
    // Takes the database's write lock at once, waiting out other writers up to the connection's
    // busy timeout. A deferred transaction would take it at its first write and, when another
    // connection had written since it began reading, fail at once without waiting.
    static SqliteResult<SqliteTransaction> begin(SqliteConnection& connection);

    SqliteTransaction(SqliteTransaction&& other) noexcept;
    SqliteTransaction& operator=(SqliteTransaction&&) = delete;
    ~SqliteTransaction();

    // Ends the transaction keeping its changes; when that fails it stays open to be rolled back.
    SqliteResult<void> commit();

private:
    explicit SqliteTransaction(SqliteConnection& connection) : connection_(&connection) {}

    SqliteConnection* connection_; // null once committed or moved from
};

} // namespace zeruv
