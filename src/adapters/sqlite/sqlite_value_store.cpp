#include "adapters/sqlite/sqlite_value_store.h"

#include <new>
#include <system_error>

#include <sqlite3.h>

#include "adapters/sqlite/sqlite_transaction.h"
#include "foundations/streams/log.h"

namespace zeruv {

namespace {

// The version of the table below; a file of a higher one was written by a newer store.
constexpr std::int64_t schemaVersion = 1;

// The connection a store runs on and, when it is not on the file as asked, why.
struct Opening {
    SqliteConnection connection;
    std::optional<StorageError> error;
};

SqliteResult<void> createSchema(SqliteConnection& connection)
{
    static const std::string statements =
        "CREATE TABLE IF NOT EXISTS entries ("
        "scope TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (scope, key)) WITHOUT ROWID;"
        "PRAGMA user_version = " +
        std::to_string(schemaVersion);
    return connection.execute(statements.c_str());
}

// Readies a connection for reading and writing: the journal, and the schema when the database is new.
SqliteResult<void> prepareForWriting(SqliteConnection& connection)
{
    // WAL: readers in other processes carry on while this one writes, and a commit appends to the
    // log instead of rewriting pages. NORMAL synchronisation is what WAL is made for: a commit
    // survives a crash of the application; only a power cut can take back the last few.
    if (auto journal = connection.execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"); !journal)
        return journal;
    auto transaction = SqliteTransaction::begin(connection);
    if (!transaction) return std::unexpected(transaction.error());
    const auto version = connection.queryInteger("PRAGMA user_version");
    if (!version) return std::unexpected(version.error());
    if (*version == 0)
        if (auto created = createSchema(connection); !created) return created;
    return transaction->commit();
}

// The schema version of the database behind `connection`. Reading the schema makes SQLite check
// the file's header and first page, so a file that is no database fails here.
SqliteResult<std::int64_t> schemaVersionOf(SqliteConnection& connection)
{
    if (auto schema = connection.queryInteger("SELECT count(*) FROM sqlite_schema"); !schema)
        return std::unexpected(schema.error());
    return connection.queryInteger("PRAGMA user_version");
}

Opening inMemoryInstead(const std::string& file, const SqliteFailure& failure)
{
    const bool notADatabase = failure.code == SQLITE_NOTADB || failure.code == SQLITE_CORRUPT;
    StorageError error{notADatabase ? StorageError::Kind::notADatabase : StorageError::Kind::cannotOpen,
                       file + (notADatabase ? " is not a database (" : " cannot be opened (") + failure.message +
                           "); the values are kept in memory and the file is left as it is"};
    auto memory = SqliteConnection::open(":memory:", SqliteAccess::readWrite);
    // Only a lack of memory stops SQLite from making an empty database in memory.
    if (!memory || !prepareForWriting(*memory)) throw std::bad_alloc();
    return {std::move(*memory), std::move(error)};
}

Opening openFile(const std::filesystem::path& file)
{
    const auto path = file.string();
    std::error_code unknown;
    if (std::filesystem::exists(file, unknown)) {
        // Read-only first: nothing is written to an existing file before it is known to be a store
        // of this version or an older one.
        auto probe = SqliteConnection::open(path, SqliteAccess::readOnly);
        const auto version = probe ? schemaVersionOf(*probe) : std::unexpected(probe.error());
        if (!version) return inMemoryInstead(path, version.error());
        if (*version > schemaVersion)
            return {std::move(*probe), StorageError{StorageError::Kind::newerSchema,
                                                    path + " has schema version " + std::to_string(*version) +
                                                        ", newer than the " + std::to_string(schemaVersion) +
                                                        " this store knows; it is opened read-only and left as it is"}};
    }
    auto connection = SqliteConnection::open(path, SqliteAccess::readWrite);
    if (!connection) return inMemoryInstead(path, connection.error());
    if (auto prepared = prepareForWriting(*connection); !prepared) return inMemoryInstead(path, prepared.error());
    return {std::move(*connection), std::nullopt};
}

} // namespace

std::shared_ptr<SqliteValueStore> SqliteValueStore::open(const std::filesystem::path& file)
{
    auto opening = openFile(file);
    if (opening.error)
        log(5, [] { return AnyLoggable{"Store file cannot be used as it is"}; },
            {{"file", file.string()}, {"reason", opening.error->message}});
    return std::shared_ptr<SqliteValueStore>(
        new SqliteValueStore(file.string(), std::move(opening.connection), std::move(opening.error)));
}

SqliteValueStore::SqliteValueStore(std::string file, SqliteConnection connection,
                                   std::optional<StorageError> openingError)
    : file_(std::move(file)), openingError_(std::move(openingError)), connection_(std::move(connection))
{}

std::optional<std::string> SqliteValueStore::readText(const std::string& scope, const std::string& key)
{
    const auto text = [&] {
        std::lock_guard lock(mutex_);
        return connection_.queryText("SELECT value FROM entries WHERE scope = ?1 AND key = ?2", {scope, key});
    }();
    if (text) return *text;
    log(5, [] { return AnyLoggable{"Stored value cannot be read"}; },
        {{"store", file_}, {"scope", scope}, {"key", key}, {"reason", text.error().message}});
    return std::nullopt;
}

Result<void> SqliteValueStore::writeText(const std::string& scope, const std::string& key, const std::string& text)
{
    const auto written = write("INSERT INTO entries (scope, key, value) VALUES (?1, ?2, ?3) "
                               "ON CONFLICT (scope, key) DO UPDATE SET value = excluded.value",
                               {scope, key, text});
    if (!written) return std::unexpected(writeFailure(key, written.error()));
    return {};
}

Result<bool> SqliteValueStore::eraseText(const std::string& scope, const std::string& key)
{
    const auto removed = write("DELETE FROM entries WHERE scope = ?1 AND key = ?2", {scope, key});
    if (!removed) return std::unexpected(writeFailure(key, removed.error()));
    return *removed > 0;
}

std::string SqliteValueStore::location() const
{
    return file_;
}

SqliteResult<std::int64_t> SqliteValueStore::write(std::string_view sql,
                                                   std::initializer_list<std::string_view> parameters)
{
    std::lock_guard lock(mutex_);
    auto transaction = SqliteTransaction::begin(connection_);
    if (!transaction) return std::unexpected(transaction.error());
    const auto changed = connection_.change(sql, parameters);
    if (!changed) return changed;
    if (auto committed = transaction->commit(); !committed) return std::unexpected(committed.error());
    return changed;
}

StorageError SqliteValueStore::writeFailure(const std::string& key, const SqliteFailure& failure) const
{
    if (failure.code == SQLITE_READONLY)
        return {StorageError::Kind::readOnly, file_ + " is open read-only: cannot write \"" + key + "\""};
    return {StorageError::Kind::failed, file_ + ": cannot write \"" + key + "\" (" + failure.message + ")"};
}

} // namespace zeruv
