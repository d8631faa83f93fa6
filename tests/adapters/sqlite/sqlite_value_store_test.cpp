#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "adapters/sqlite/sqlite_connection.h"
#include "adapters/sqlite/sqlite_value_store.h"
#include "foundations/streams/log.h"
#include "host/storage/key_value_service_imp.h"
#include "host/storage/user_defaults_imp.h"
#include "scratch_directory.h"

namespace zeruv::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::Pair;
using Kind = StorageError::Kind;

// A file that cannot be opened yields an empty string, because a failed stream gives an empty
// iterator range.
std::string bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const std::filesystem::path& file, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next line opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Passes when `store` reports an opening error of `kind` that names `file`.
::testing::AssertionResult reports(const SqliteValueStore& store, Kind kind, const std::filesystem::path& file)
{
    const auto& error = store.openingError();
    if (!error) return ::testing::AssertionFailure() << "no opening error";
    if (error->kind != kind) return ::testing::AssertionFailure() << "another kind of error: " << error->message;
    // The message must contain the full path string, not just the file name.
    if (error->message.find(file.string()) == std::string::npos)
        return ::testing::AssertionFailure() << "the file is not named: " << error->message;
    return ::testing::AssertionSuccess();
}

// A log entry of a failure the store survives, naming `file` under `property`.
auto failureLoggedFor(const std::filesystem::path& file, const std::string& property = "file")
{
    // Opening failures name the path under "file", while value-reading failures name the store's
    // file under "store".
    return AllOf(Field(&LogEntry::level, 5), Field(&LogEntry::properties, Contains(Pair(property, file.string()))));
}

class SqliteValueStoreTest : public ::testing::Test {
protected:
    // A connection of the test's own to the file, for what the store never does.
    SqliteConnection raw() const { return SqliteConnection::open(file.string(), SqliteAccess::readWrite).value(); }

    // Declared before file, whose initializer reads the directory's path.
    ScratchDirectory directory;
    const std::filesystem::path file = directory.path() / "store.db";
    // A small nested value that each test writes and reads back to show the store still works.
    const nlohmann::json interests = {{"total", 1}, {"interests", {{{"id", "i1"}, {"name", "Hiking"}}}}};
};

// The bytes of a store file holding a few pages of values.
std::string storeBytes(const std::filesystem::path& file)
{
    {
        // The store is closed at the end of its scope before the bytes are read, so the copy
        // reflects the closed file.
        UserDefaultsImp defaults(SqliteValueStore::open(file));
        // Forty values of 200 bytes make about 8000 bytes of data, more than one 4096-byte page.
        for (int i = 0; i < 40; ++i) EXPECT_TRUE(defaults.setObject("key " + std::to_string(i), std::string(200, 'x')));
    }
    return bytesOf(file);
}

TEST_F(SqliteValueStoreTest, ReopenedStoreKeepsItsValuesInAVersionedWriteAheadLoggedFile)
{
    const KeyValueService::Key<bool> showExperiences("showExperiences");
    {
        const auto store = SqliteValueStore::open(file);
        ASSERT_EQ(store->openingError(), std::nullopt);
        UserDefaultsImp defaults(store);
        // A key service scoped to "alice", so the same key read for "bob" after reopening must be
        // absent.
        KeyValueServiceImp alice(store, "alice");
        ASSERT_TRUE(defaults.setObject("interests", interests));
        ASSERT_TRUE(defaults.setObject("removed", 1));
        // A removed key must stay absent after reopening, not come back from the file.
        ASSERT_TRUE(defaults.removeObject("removed"));
        ASSERT_TRUE(alice.set(showExperiences, true));
    }

    const auto reopened = SqliteValueStore::open(file);
    EXPECT_EQ(reopened->openingError(), std::nullopt);
    EXPECT_EQ(UserDefaultsImp(reopened).object("interests"), interests);
    EXPECT_EQ(UserDefaultsImp(reopened).object("removed"), std::nullopt);
    EXPECT_EQ(KeyValueServiceImp(reopened, "alice").value(showExperiences), true);
    EXPECT_EQ(KeyValueServiceImp(reopened, "bob").value(showExperiences), std::nullopt);

    auto connection = raw();
    // Schema version 1 is what a fresh store writes, and the newer-schema test raises the version
    // above it.
    EXPECT_EQ(connection.queryInteger("PRAGMA user_version"), 1);
    EXPECT_EQ(connection.queryText("PRAGMA journal_mode", {}), "wal");
}

TEST_F(SqliteValueStoreTest, FileThatIsNoDatabaseIsReportedAndLeftAsItIsWhileTheValuesLiveInMemory)
{
    struct BadFile {
        const char* name;
        std::string bytes;
    };
    const auto whole = storeBytes(directory.path() / "whole.db");
    // The noise case is 16 + 8176 = 8192 bytes, two 4096-byte pages after a valid header string.
    // The last case keeps the 100-byte database header, fills the rest of the first page (100 +
    // 3996 = 4096), and keeps every later page.
    const std::vector<BadFile> badFiles = {
        {"text", "Notes for later, not a database.\n"},
        {"zeros", std::string(4096, '\0')},
        {"database header and then noise", std::string("SQLite format 3\0", 16) + std::string(8176, '\x5a')},
        {"store cut in half", whole.substr(0, whole.size() / 2)},
        // The header is whole, so only reading the schema on the first page finds the damage.
        {"store with its first page overwritten",
         whole.substr(0, 100) + std::string(3996, '\x5a') + whole.substr(4096)},
    };

    for (const auto& bad : badFiles) {
        const auto path = directory.path() / (std::string(bad.name) + ".db");
        write(path, bad.bytes);
        // A new capture for each bad file, so the log check sees only that file's entries.
        LogCapture capture;
        {
            const auto store = SqliteValueStore::open(path);
            EXPECT_TRUE(reports(*store, Kind::notADatabase, path)) << bad.name;
            UserDefaultsImp defaults(store);
            ASSERT_TRUE(defaults.setObject("interests", interests)) << bad.name;
            EXPECT_EQ(defaults.object("interests"), interests) << bad.name;
        }
        EXPECT_EQ(bytesOf(path), bad.bytes) << bad.name;
        EXPECT_THAT(capture.entries(), Contains(failureLoggedFor(path))) << bad.name;
    }
}

TEST_F(SqliteValueStoreTest, FileOfANewerSchemaIsReportedAndOpenedReadOnly)
{
    {
        const auto store = SqliteValueStore::open(file);
        ASSERT_TRUE(UserDefaultsImp(store).setObject("interests", interests));
    }
    // Raises the file's schema version above the store's own through a separate connection.
    ASSERT_TRUE(raw().execute("PRAGMA user_version = 2"));
    const auto before = bytesOf(file);
    LogCapture capture;
    {
        const auto store = SqliteValueStore::open(file);
        EXPECT_TRUE(reports(*store, Kind::newerSchema, file));
        UserDefaultsImp defaults(store);
        EXPECT_EQ(defaults.object("interests"), interests);
        // The initializer list runs all three writes first. Each result must then carry a readOnly
        // StorageError naming the file.
        for (const auto& refused : {defaults.setObject("interests", "overwritten"), defaults.removeObject("interests"),
                                    KeyValueServiceImp(store, "alice").set(KeyValueService::Key<int>("n"), 1)}) {
            ASSERT_FALSE(refused);
            // as<StorageError>() is null for any other error type, and the assertion then prints
            // the error's description.
            const auto* error = refused.error().as<StorageError>();
            ASSERT_NE(error, nullptr) << refused.error().description();
            EXPECT_EQ(error->kind, Kind::readOnly);
            EXPECT_THAT(error->message, HasSubstr(file.string()));
        }
        EXPECT_EQ(defaults.object("interests"), interests);
    }
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_THAT(capture.entries(), Contains(failureLoggedFor(file)));
}

TEST_F(SqliteValueStoreTest, FileThatCannotBeOpenedIsReportedWhileTheValuesLiveInMemory)
{
    // The "missing" folder is never created, so the file cannot be opened.
    const auto unreachable = directory.path() / "missing" / "store.db";
    LogCapture capture;

    const auto store = SqliteValueStore::open(unreachable);

    EXPECT_TRUE(reports(*store, Kind::cannotOpen, unreachable));
    EXPECT_THAT(capture.entries(), Contains(failureLoggedFor(unreachable)));
    UserDefaultsImp defaults(store);
    ASSERT_TRUE(defaults.setObject("interests", interests));
    EXPECT_EQ(defaults.object("interests"), interests);
    // The store must not create the missing folder while trying to open the file.
    EXPECT_FALSE(std::filesystem::exists(unreachable.parent_path()));
}

TEST_F(SqliteValueStoreTest, StoredValueThatIsNotJsonReadsAsAbsentWithALogEntry)
{
    const auto store = SqliteValueStore::open(file);
    UserDefaultsImp defaults(store);
    KeyValueServiceImp alice(store, "alice");
    const KeyValueService::Key<nlohmann::json> bad("bad");
    ASSERT_TRUE(defaults.setObject("good", interests));
    ASSERT_TRUE(defaults.setObject("bad", interests));
    ASSERT_TRUE(alice.set(bad, interests));
    // Truncated JSON, a quoted string with a raw high byte, bare text, and an empty string.
    const std::vector<std::string> damaged = {"{\"total\": 1, \"interests\": [", "\"caf\xe9\"", "hello", ""};

    for (const auto& text : damaged) {
        // Rewrites every row keyed "bad". Both the defaults and alice's service read absent
        // afterwards, so the update covers both entries.
        ASSERT_TRUE(raw().change("UPDATE entries SET value = ?1 WHERE key = ?2", {text, "bad"})) << text;
        LogCapture capture;

        EXPECT_EQ(defaults.object("bad"), std::nullopt) << text;
        EXPECT_EQ(alice.value(bad), std::nullopt) << text;

        const auto entries = capture.entries();
        // One entry for each of the two reads.
        ASSERT_EQ(entries.size(), 2u) << text;
        for (const auto& entry : entries) {
            EXPECT_EQ(entry.message, "Stored value is not valid JSON");
            EXPECT_THAT(entry, failureLoggedFor(file, "store"));
            EXPECT_THAT(entry.properties, Contains(Pair("key", "bad")));
        }
        // Damage to one key leaves the other keys readable.
        EXPECT_EQ(defaults.object("good"), interests) << text;
    }
}

// Arrays `levels` deep, or as many objects each holding the next under "a", around a 1.
std::string nested(int levels, bool objects = false)
{
    const std::string open = objects ? "{\"a\": " : "[";
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += '1';
    return text + std::string(static_cast<std::size_t>(levels), objects ? '}' : ']');
}

TEST_F(SqliteValueStoreTest, StoredValueNestedDeeperThanTheLimitReadsAsAbsentWithALogEntry)
{
    const auto store = SqliteValueStore::open(file);
    UserDefaultsImp defaults(store);
    ASSERT_TRUE(defaults.setObject("deep", interests));
    // Values exactly at the depth limit must read in full, and one level deeper must read as
    // absent.
    const int limit = ValueStore::maxStoredValueDepth;
    struct Case {
        std::string text;
        bool reads;
    };
    // Far too deep for anything that recurses over a value: the interests reader printed such a
    // value into its log entry until the stack ran out.
    const std::string damagedInterests = "{\"interests\": " + nested(200000) + "}";
    const Case cases[] = {
        {nested(limit), true},      {nested(limit, true), true},
        {nested(limit + 1), false}, {nested(limit + 1, true), false},
        {damagedInterests, false},
    };

    for (const auto& c : cases) {
        // Traces only the first 40 characters, so the 200000-level text does not flood the failure
        // output.
        SCOPED_TRACE(c.text.substr(0, 40));
        ASSERT_TRUE(raw().change("UPDATE entries SET value = ?1 WHERE key = ?2", {c.text, "deep"}));
        LogCapture capture;

        const auto value = defaults.object("deep");

        EXPECT_EQ(value.has_value(), c.reads);
        if (c.reads) {
            EXPECT_EQ(value, nlohmann::json::parse(c.text));
            // A value within the limit reads without any log entry.
            EXPECT_THAT(capture.entries(), ::testing::IsEmpty());
            continue;
        }
        const auto entries = capture.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].message, "Stored value is nested too deeply");
        EXPECT_THAT(entries[0], failureLoggedFor(file, "store"));
        EXPECT_THAT(entries[0].properties, Contains(Pair("key", "deep")));
    }
}

} // namespace
} // namespace zeruv::testing
