#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/sqlite/sqlite_failure.h"
#include "adapters/sqlite/sqlite_statement.h"

struct sqlite3;

namespace zeruv {

enum class SqliteAccess {
    readOnly,
    readWrite, // creates the database when there is none
};

// One open SQLite connection; closed when destroyed. Not locked by SQLite: whoever owns it lets one
// thread at a time use it.
class SqliteConnection {
public:
    // Opens the database at `path` (":memory:" for a fresh one in memory). Opening reads nothing:
    // a file that is not a database is found by the first statement that reads it.
    static SqliteResult<SqliteConnection> open(const std::string& path, SqliteAccess access);

    // Runs `sql`, statements that take no parameters and whose rows, if any, are not wanted.
    SqliteResult<void> execute(const char* sql);

    // The first column of the first row of `sql`, a query that takes no parameters.
    SqliteResult<std::int64_t> queryInteger(std::string_view sql);

    // The first column of the first row of `sql` run with `parameters` bound to ?1, ?2, ...; none
    // when there is no row or the column is NULL.
    SqliteResult<std::optional<std::string>> queryText(std::string_view sql,
                                                       std::initializer_list<std::string_view> parameters);

    // Runs the INSERT, UPDATE or DELETE `sql` with `parameters` bound; how many rows it changed.
    SqliteResult<std::int64_t> change(std::string_view sql, std::initializer_list<std::string_view> parameters);

private:
    struct Close {
        void operator()(sqlite3* connection) const noexcept;
    };

    explicit SqliteConnection(sqlite3* connection) : connection_(connection) {}

    SqliteResult<SqliteStatement> prepare(std::string_view sql, std::initializer_list<std::string_view> parameters);
    SqliteFailure failure(int code) const;

    std::unique_ptr<sqlite3, Close> connection_;
};

} // namespace zeruv
