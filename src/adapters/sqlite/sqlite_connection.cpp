#include "adapters/sqlite/sqlite_connection.h"

#include <sqlite3.h>

namespace zeruv {

namespace {

// Long enough to outwait another process's write to the same file; such writes are a few rows.
constexpr int busyTimeoutMilliseconds = 5000;

} // namespace

void SqliteConnection::Close::operator()(sqlite3* connection) const noexcept
{
    sqlite3_close_v2(connection);
}

SqliteResult<SqliteConnection> SqliteConnection::open(const std::string& path, SqliteAccess access)
{
    // NOMUTEX: the owner serialises every call already, so SQLite's own lock would only be paid twice.
    const int flags =
        SQLITE_OPEN_NOMUTEX |
        (access == SqliteAccess::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // SQLite hands out a connection even when opening fails, to carry the message; it must be closed.
    SqliteConnection connection(handle);
    if (!handle) return std::unexpected(SqliteFailure{code, sqlite3_errstr(code)});
    if (code != SQLITE_OK) return std::unexpected(connection.failure(code));
    sqlite3_busy_timeout(handle, busyTimeoutMilliseconds);
    return connection;
}

SqliteResult<void> SqliteConnection::execute(const char* sql)
{
    const int code = sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return std::unexpected(failure(code));
    return {};
}

SqliteResult<std::int64_t> SqliteConnection::queryInteger(std::string_view sql)
{
    auto statement = prepare(sql, {});
    if (!statement) return std::unexpected(statement.error());
    const auto row = statement->step();
    if (!row) return std::unexpected(row.error());
    if (!*row) return std::unexpected(SqliteFailure{SQLITE_ERROR, "the query returned no row"});
    return statement->integer(0);
}

SqliteResult<std::optional<std::string>> SqliteConnection::queryText(std::string_view sql,
                                                                     std::initializer_list<std::string_view> parameters)
{
    auto statement = prepare(sql, parameters);
    if (!statement) return std::unexpected(statement.error());
    const auto row = statement->step();
    if (!row) return std::unexpected(row.error());
    if (!*row) return std::nullopt;
    return statement->text(0);
}

SqliteResult<std::int64_t> SqliteConnection::change(std::string_view sql,
                                                    std::initializer_list<std::string_view> parameters)
{
    auto statement = prepare(sql, parameters);
    if (!statement) return std::unexpected(statement.error());
    if (const auto done = statement->step(); !done) return std::unexpected(done.error());
    return sqlite3_changes64(connection_.get());
}

// Statements are prepared for each call: a few microseconds against a store read a few times per
// screen, and no statement outlives its call holding a snapshot of the database open.
SqliteResult<SqliteStatement> SqliteConnection::prepare(std::string_view sql,
                                                        std::initializer_list<std::string_view> parameters)
{
    sqlite3_stmt* handle = nullptr;
    const int code = sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
    if (code != SQLITE_OK) return std::unexpected(failure(code));
    SqliteStatement statement(handle);
    if (auto bound = statement.bind(parameters); !bound) return std::unexpected(bound.error());
    return statement;
}

SqliteFailure SqliteConnection::failure(int code) const
{
    return {code, sqlite3_errmsg(connection_.get())};
}

} // namespace zeruv
