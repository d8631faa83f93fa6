#include "adapters/sqlite/sqlite_statement.h"

#include <sqlite3.h>

namespace zeruv {

void SqliteStatement::Finalize::operator()(sqlite3_stmt* statement) const noexcept
{
    sqlite3_finalize(statement);
}

SqliteResult<void> SqliteStatement::bind(std::initializer_list<std::string_view> texts)
{
    int index = 1;
    for (const auto text : texts) {
        // SQLite keeps its own copy, so the text need not outlive the call.
        const int code =
            sqlite3_bind_text64(statement_.get(), index++, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        if (code != SQLITE_OK) return std::unexpected(failure(code));
    }
    return {};
}

SqliteResult<bool> SqliteStatement::step()
{
    const int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    return std::unexpected(failure(code));
}

std::optional<std::string> SqliteStatement::text(int column) const
{
    const auto* bytes = sqlite3_column_text(statement_.get(), column);
    if (!bytes) return std::nullopt;
    // Asked after the text, as SQLite requires, so that it is the size of the text form.
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column));
    return std::string(reinterpret_cast<const char*>(bytes), size);
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(statement_.get(), column);
}

SqliteFailure SqliteStatement::failure(int code) const
{
    return {code, sqlite3_errmsg(sqlite3_db_handle(statement_.get()))};
}

} // namespace zeruv
