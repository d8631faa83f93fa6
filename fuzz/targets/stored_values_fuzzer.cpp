// What a value stored on the device goes through when the file holds something it should not:
// the SQLite store's text read back as JSON, then the viewer's interests, experiences series and
// flag read from it. The input is written, as it is, in place of each of those values.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "adapters/sqlite/sqlite_connection.h"
#include "adapters/sqlite/sqlite_value_store.h"
#include "host/domain/domain_json.h"
#include "host/storage/key_value_service_imp.h"
#include "host/storage/user_defaults_imp.h"
#include "interests/data/current_user_profile_interests_data_manager_imp.h"
#include "scratch_directory.h"
#include "support/fuzz_support.h"

namespace zeruv::fuzz {
namespace {

using InterestList = std::optional<std::vector<Interest>>;

const std::string interestsKey = "viewer.interests";
const std::string viewerID = "viewer";

// One store file for the whole run, and a second connection to it that writes texts the store
// itself would never write.
struct StoredValues {
    testing::ScratchDirectory directory;
    std::string file = (directory.path() / "values.db").string();
    std::shared_ptr<SqliteValueStore> store = SqliteValueStore::open(file);
    SqliteResult<SqliteConnection> writer = SqliteConnection::open(file, SqliteAccess::readWrite);
    std::shared_ptr<UserDefaultsImp> defaults = std::make_shared<UserDefaultsImp>(store);
    CurrentUserProfileInterestsDataManagerImp interests{defaults, interestsKey};
    KeyValueServiceImp viewer{store, viewerID};
    KeyValueKey<Series> seriesKey{"experiences.series"};
    KeyValueKey<bool> showExperiencesKey{"experiences.show"};

    StoredValues()
    {
        expect(!store->openingError() && writer.has_value(), "the store file opens");
        // The raw texts need not survive a crash of the machine, and waiting for the disk on
        // each would slow the fuzzer down a hundredfold.
        expect(writer->execute("PRAGMA synchronous = OFF").has_value(), "the raw writer does not sync");
    }

    void writeRaw(const std::string& scope, const std::string& key, std::string_view text)
    {
        const auto written = writer->change("INSERT INTO entries (scope, key, value) VALUES (?1, ?2, ?3) "
                                            "ON CONFLICT (scope, key) DO UPDATE SET value = excluded.value",
                                            {scope, key, text});
        expect(written.has_value(), "the store file takes a raw text");
    }

    InterestList readInterests()
    {
        InterestList received;
        const auto subscription = interests.get().sink([&](const InterestList& value) { received = value; });
        return received;
    }
};

StoredValues& storedValues()
{
    static StoredValues values;
    return values;
}

// A value read back is written and read again unchanged.
void checkStoredJsonRoundTrip(StoredValues& values)
{
    const auto stored = values.store->value(ValueStore::unscoped(), interestsKey);
    if (!stored) return;
    expect(values.store->setValue(ValueStore::unscoped(), "copy", *stored).has_value(), "a value read back stores");
    expect(values.store->value(ValueStore::unscoped(), "copy") == stored, "a value stored again reads the same");
}

void checkInterests(StoredValues& values)
{
    const InterestList list = values.readInterests();
    if (!list) return;
    const auto stored = values.defaults->object(interestsKey);
    const auto interests = stored->get<Interests>();
    expect(interests.interests == *list, "the list read is the stored interests' list");
    expect(values.defaults->setObject(interestsKey, interests).has_value(), "interests read back store");
    expect(values.defaults->object(interestsKey)->get<Interests>() == interests, "stored interests read the same");
    expect(values.readInterests() == list, "the list read from rewritten interests is the same");
}

void checkViewerValues(StoredValues& values)
{
    if (const auto series = values.viewer.value(values.seriesKey)) {
        expect(values.viewer.set(values.seriesKey, *series).has_value(), "a series read back stores");
        expect(values.viewer.value(values.seriesKey) == series, "a stored series reads the same");
    }
    if (const auto shown = values.viewer.value(values.showExperiencesKey)) {
        const auto stored = values.store->value(ValueStore::userScope(viewerID), values.showExperiencesKey.name());
        expect(stored && stored->is_boolean() && stored->get<bool>() == *shown, "only a boolean reads as a flag");
    }
}

} // namespace

void testOneInput(std::string_view text)
{
    StoredValues& values = storedValues();
    values.writeRaw(ValueStore::unscoped(), interestsKey, text);
    values.writeRaw(ValueStore::userScope(viewerID), values.seriesKey.name(), text);
    values.writeRaw(ValueStore::userScope(viewerID), values.showExperiencesKey.name(), text);
    checkStoredJsonRoundTrip(values);
    checkInterests(values);
    checkViewerValues(values);
}

} // namespace zeruv::fuzz
