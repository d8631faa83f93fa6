#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/sqlite/sqlite_connection.h"
#include "host/storage/storage_error.h"
#include "host/storage/value_store.h"

namespace zeruv {

// A value store in one SQLite file: a table of JSON texts keyed by scope and key, each write a
// transaction of its own. Safe to use from any thread; changes made by other processes are not
// heard.
class SqliteValueStore final : public ValueStore {
public:
    // Opens the store in `file`, creating the file when there is none. There is always a store to
    // use: when the file cannot be used as it is, `openingError()` names it and says what was done
    // instead, and the log has the same. A file that is not a database or cannot be opened is left
    // untouched while the values live in memory; a file from a newer version of the store is
    // opened read-only, and writes fail with a readOnly error.
    static std::shared_ptr<SqliteValueStore> open(const std::filesystem::path& file);

    const std::optional<StorageError>& openingError() const noexcept { return openingError_; }

private:
    SqliteValueStore(std::string file, SqliteConnection connection, std::optional<StorageError> openingError);

    std::optional<std::string> readText(const std::string& scope, const std::string& key) override;
    Result<void> writeText(const std::string& scope, const std::string& key, const std::string& text) override;
    Result<bool> eraseText(const std::string& scope, const std::string& key) override;
    std::string location() const override;

    // Runs one change in a transaction of its own; how many rows it changed.
    SqliteResult<std::int64_t> write(std::string_view sql, std::initializer_list<std::string_view> parameters);
    StorageError writeFailure(const std::string& key, const SqliteFailure& failure) const;

    const std::string file_;
    const std::optional<StorageError> openingError_;
    // One connection for every thread, taken in turn: SQLite lets one writer in at a time anyway,
    // the statements are single-row and short, and an in-memory database (the fallback) exists
    // only for the connection that made it, which a connection per thread could not share.
    std::mutex mutex_;
    SqliteConnection connection_;
};

} // namespace zeruv
