/*
 * Defines a typed test suite for what UserDefaults and KeyValueService promise over any
 * ValueStore. JSON values of every shape round-trip, and the unscoped defaults and each user's
 * scope stay apart. Values without JSON text are refused and leave the stored value in place.
 * onChange handlers hear each write and removal of their key on the writing thread until released.
 * The fixture builds a Storage, then a defaults view and a service for alice over its store, and
 * tests make further views with userDefaults and keyValueService. A store implementation runs the
 * suite by instantiating it with its own Storage type.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/storage/key_value_service_imp.h"
#include "host/storage/storage_error.h"
#include "host/storage/user_defaults_imp.h"

namespace zeruv::testing {

// What the user-defaults and key-value contracts promise, over any value store. `Storage` holds
// one store of the implementation under test as `store`, a std::shared_ptr<ValueStore>, and lets it
// go when destroyed.
template <class Storage>
class StorageContractTest : public ::testing::Test {
protected:
    using Json = nlohmann::json;
    using Heard = std::vector<std::optional<Json>>;
    // Inside the typed tests this must be spelled typename TestFixture::template Key<...>, because
    // the fixture depends on the template parameter.
    template <class Value>
    using Key = KeyValueService::Key<Value>;

    // A handler that appends what it hears to `heard`.
    static KeyValueService::ChangeHandler recordInto(Heard& heard)
    {
        // Captures heard by reference, so heard must outlive the registration. Every test declares
        // heard before the handle, so the handle is destroyed first.
        return [&heard](const std::optional<Json>& value) { heard.push_back(value); };
    }

    // A new view of the store on every call, as separate parts of a host application make them.
    std::shared_ptr<UserDefaults> userDefaults() { return std::make_shared<UserDefaultsImp>(storage->store); }
    // Each call makes a separate service object. The tests expect services of one user ID to share
    // values and change handlers only through the store underneath.
    std::shared_ptr<KeyValueService> keyValueService(const std::string& userID)
    {
        return std::make_shared<KeyValueServiceImp>(storage->store, userID);
    }

    // optional so that a test can destroy the Storage, and with it the store, before the fixture
    // ends; in_place builds it at once.
    std::optional<Storage> storage{std::in_place};
    // Declared after storage, so member initialization order has the store ready before these
    // views are made.
    std::shared_ptr<UserDefaults> defaults = userDefaults();
    std::shared_ptr<KeyValueService> alice = keyValueService("alice");
};

TYPED_TEST_SUITE_P(StorageContractTest);

// Values of every JSON shape, edge numbers and strings that need escaping.
inline std::vector<std::pair<std::string, nlohmann::json>> everyJsonShape()
{
    using Json = nlohmann::json;
    // The int64 minimum, uint64 maximum, the smallest subnormal double and the embedded NUL test
    // range, precision and length. A store must keep the exact JSON value, not an approximation of
    // it. The NUL string is built with an explicit length of 12 so the NUL and the rest stay in
    // it.
    return {
        {"null", nullptr},
        {"true", true},
        {"false", false},
        {"zero", 0},
        {"negative", -42},
        {"smallest integer", std::numeric_limits<std::int64_t>::min()},
        {"largest unsigned", std::numeric_limits<std::uint64_t>::max()},
        {"fraction", 0.1},
        {"tiny", 4.9e-324},
        {"empty string", ""},
        {"escapes", "quote \" backslash \\ newline \n tab \t"},
        {"non-ASCII", "Zoë 🎵 日本語"},
        {"embedded NUL", std::string("before\0after", 12)},
        {"empty array", Json::array()},
        {"mixed array", Json::array({1, "two", nullptr, 3.5, Json::array({false})})},
        {"empty object", Json::object()},
        {"interests envelope",
         {{"total", 2}, {"interests", {{{"id", "i1"}, {"name", "Hiking"}}, {{"id", nullptr}, {"name", "Jazz"}}}}}},
    };
}

TYPED_TEST_P(StorageContractTest, RoundTripsEveryJsonShapeInEachScope)
{
    const auto shapes = everyJsonShape();
    // All are written before any is read, so that a store mixing up keys shows.
    for (const auto& [name, value] : shapes) {
        ASSERT_TRUE(this->defaults->setObject(name, value)) << name;
        ASSERT_TRUE(this->alice->set(typename TestFixture::template Key<nlohmann::json>(name), value)) << name;
    }
    // Reads compare whole JSON values, so number type, sign, precision and every string byte must
    // come back as written.
    for (const auto& [name, value] : shapes) {
        EXPECT_EQ(this->defaults->object(name), value) << name;
        EXPECT_EQ(this->alice->value(typename TestFixture::template Key<nlohmann::json>(name)), value) << name;
    }

    // Overwriting a key with another JSON shape, an array with a string, must replace the old
    // value entirely.
    ASSERT_TRUE(this->defaults->setObject("mixed array", "replaced"));
    EXPECT_EQ(this->defaults->object("mixed array"), "replaced");
}

TYPED_TEST_P(StorageContractTest, KeepsTheScopesApart)
{
    const auto bob = this->keyValueService("bob");
    // Made with an empty user ID, to check that no ID, not even the empty one, lands on the
    // unscoped defaults.
    const auto nobody = this->keyValueService("");
    const typename TestFixture::template Key<std::string> key("name");

    ASSERT_TRUE(this->defaults->setObject("name", "shared"));
    ASSERT_TRUE(this->alice->set(key, std::string("alice's")));
    ASSERT_TRUE(bob->set(key, std::string("bob's")));
    EXPECT_EQ(this->defaults->object("name"), "shared");
    EXPECT_EQ(this->alice->value(key), "alice's");
    EXPECT_EQ(bob->value(key), "bob's");
    EXPECT_EQ(nobody->value(key), std::nullopt) << "an empty user ID reaches the unscoped values";

    // Removing from one user's scope touches neither the other user nor the defaults. Removing the
    // default leaves the users alone.
    ASSERT_TRUE(this->alice->remove(key));
    EXPECT_EQ(this->alice->value(key), std::nullopt);
    EXPECT_EQ(bob->value(key), "bob's");
    EXPECT_EQ(this->defaults->object("name"), "shared");
    ASSERT_TRUE(this->defaults->removeObject("name"));
    EXPECT_EQ(this->defaults->object("name"), std::nullopt);
    EXPECT_EQ(bob->value(key), "bob's");
}

TYPED_TEST_P(StorageContractTest, ServicesOfOneUserShareValuesAndChanges)
{
    const auto again = this->keyValueService("alice");
    const typename TestFixture::template Key<int> key("count");
    typename TestFixture::Heard heard;
    // Registered on a second service for alice, so the write through the first service must reach
    // it through the shared store.
    const auto registration = again->onChange(key, TestFixture::recordInto(heard));

    ASSERT_TRUE(this->alice->set(key, 7));

    EXPECT_EQ(again->value(key), 7);
    EXPECT_THAT(heard, ::testing::ElementsAre(nlohmann::json(7)));
}

TYPED_TEST_P(StorageContractTest, ReadsTheKeysDefaultWhereNothingOfItsTypeIsStored)
{
    using Json = nlohmann::json;
    // Two keys with the same name and type, one with a default of false and one without, reading
    // the same stored value.
    const typename TestFixture::template Key<bool> flag("flag", false);
    const typename TestFixture::template Key<bool> withoutDefault("flag");

    EXPECT_EQ(this->defaults->object("flag"), std::nullopt);
    EXPECT_EQ(this->alice->value(flag), false);
    EXPECT_EQ(this->alice->value(withoutDefault), std::nullopt);

    // Each stored JSON is something other than a bool, including the string "true", the number 1
    // and null. Decoding fails, so the key with a default reads false and the other reads nullopt.
    for (const Json& other : {Json("true"), Json(1), Json::array({true}), Json::object({{"flag", true}}), Json()}) {
        ASSERT_TRUE(this->alice->set(typename TestFixture::template Key<Json>("flag"), other));
        EXPECT_EQ(this->alice->value(flag), false) << other;
        EXPECT_EQ(this->alice->value(withoutDefault), std::nullopt) << other;
    }

    ASSERT_TRUE(this->alice->set(flag, true));
    EXPECT_EQ(this->alice->value(flag), true);
    // After removal nothing is stored, so the key without a default reads nullopt again.
    ASSERT_TRUE(this->alice->remove(flag));
    EXPECT_EQ(this->alice->value(withoutDefault), std::nullopt);
}

TYPED_TEST_P(StorageContractTest, RefusesAValueWithoutJsonTextAndKeepsWhatWasStored)
{
    using Json = nlohmann::json;
    // None of these can be written out as JSON text. There are three invalid UTF-8 cases, at top
    // level, nested and in an object key, and a discarded parse result.
    const std::vector<std::pair<std::string, Json>> unstorable = {
        {"string that is not UTF-8", "caf\xe9"},
        {"nested string that is not UTF-8", {{"names", {"ok", "\xff\xfe"}}}},
        {"key that is not UTF-8", {{"\xc3", 1}}},
        {"discarded parse result", Json(Json::value_t::discarded)},
    };
    const typename TestFixture::template Key<Json> key("kept");
    ASSERT_TRUE(this->defaults->setObject("kept", "before"));
    ASSERT_TRUE(this->alice->set(key, Json("before")));
    typename TestFixture::Heard heard;
    const auto registration = this->alice->onChange(key, TestFixture::recordInto(heard));

    for (const auto& [name, value] : unstorable) {
        // Both the defaults write and the service write are tried for every value. Each must fail
        // with a StorageError of kind unstorableValue whose message quotes the key.
        for (const auto& refused : {this->defaults->setObject("kept", value), this->alice->set(key, value)}) {
            ASSERT_FALSE(refused) << name;
            // If the error is not a StorageError the pointer is null, and ASSERT_NE stops before
            // it is dereferenced, printing the error's description instead.
            const auto* error = refused.error().template as<StorageError>();
            ASSERT_NE(error, nullptr) << name << ": " << refused.error().description();
            EXPECT_EQ(error->kind, StorageError::Kind::unstorableValue) << name;
            EXPECT_THAT(error->message, ::testing::HasSubstr("\"kept\"")) << name;
        }
    }

    EXPECT_EQ(this->defaults->object("kept"), "before");
    EXPECT_EQ(this->alice->value(key), "before");
    // A refused write changes nothing, so the handler must not have been called.
    EXPECT_THAT(heard, ::testing::IsEmpty());
}

TYPED_TEST_P(StorageContractTest, HandlerHearsWritesAndRemovalsOfItsKeyOnly)
{
    using Json = nlohmann::json;
    const typename TestFixture::template Key<bool> flag("flag");
    const auto bob = this->keyValueService("bob");
    typename TestFixture::Heard heard;
    const auto registration = this->alice->onChange(flag, TestFixture::recordInto(heard));

    ASSERT_TRUE(this->alice->set(flag, true));
    ASSERT_TRUE(this->alice->set(flag, true));
    ASSERT_TRUE(this->alice->set(typename TestFixture::template Key<bool>("other"), false));
    ASSERT_TRUE(bob->set(flag, false));
    ASSERT_TRUE(this->defaults->setObject("flag", false));
    ASSERT_TRUE(this->alice->remove(flag));
    ASSERT_TRUE(this->alice->remove(flag)); // nothing left to remove: no change
    ASSERT_TRUE(this->alice->set(typename TestFixture::template Key<Json>("flag"), Json("not a flag")));

    // Both identical writes of true are heard, so an unchanged value still notifies. The other
    // key, Bob's write and the defaults write are not heard. The first removal is heard as
    // nullopt, the second is not. The write of a string under the same name is heard even though
    // the bool key cannot read it.
    EXPECT_THAT(heard, ::testing::ElementsAre(Json(true), Json(true), std::nullopt, Json("not a flag")));
    // Handlers get the raw JSON; it is the key's decode that turns a value of another type into
    // nullopt.
    EXPECT_EQ(flag.decode(heard.back()), std::nullopt);
}

TYPED_TEST_P(StorageContractTest, HandlerRunsOnTheWritingThread)
{
    const typename TestFixture::template Key<int> key("count");
    std::vector<std::thread::id> callers;
    const auto registration = this->alice->onChange(
        key, [&](const std::optional<nlohmann::json>&) { callers.push_back(std::this_thread::get_id()); });

    std::thread::id writer;
    // A separate thread writes and removes, and the handler records its thread for each call. Both
    // entries must be the writer's id, so delivery happens synchronously on the writing thread.
    std::thread([&] {
        writer = std::this_thread::get_id();
        ASSERT_TRUE(this->alice->set(key, 1));
        ASSERT_TRUE(this->alice->remove(key));
    }).join();

    EXPECT_THAT(callers, ::testing::ElementsAre(writer, writer));
}

// Covers four releases: an explicit cancel, dropping the only named handle while a copy lives, a
// cancel from inside another handler in mid-delivery, and a handle kept to the end.
TYPED_TEST_P(StorageContractTest, ReleasedHandlerHearsNothingMore)
{
    const typename TestFixture::template Key<int> key("count");
    typename TestFixture::Heard cancelled, dropped, releasedMidway, kept;
    auto cancelledRegistration = this->alice->onChange(key, TestFixture::recordInto(cancelled));
    std::optional<AnyCancellable> droppedRegistration = this->alice->onChange(key, TestFixture::recordInto(dropped));
    // A copy of the handle shares one registration. Resetting the optional below leaves the
    // handler in place while the copy exists, and cancelling the copy releases it.
    const AnyCancellable copy = *droppedRegistration;
    AnyCancellable midwayRegistration;
    // Registered before the handler it releases, so that it runs first in every order a store
    // might keep them in; the released one must not be called in that same round.
    const auto releaser = this->alice->onChange(key, [&](const std::optional<nlohmann::json>& value) {
        // Cancels during the delivery of 2, so the midway handler hears only 1 even though this
        // round has already started.
        if (value == 2) midwayRegistration.cancel();
    });
    // Assigned after releaser is registered, so releaser reaches this registration through its
    // captured reference by the time it runs.
    midwayRegistration = this->alice->onChange(key, TestFixture::recordInto(releasedMidway));
    const auto keptRegistration = this->alice->onChange(key, TestFixture::recordInto(kept));

    ASSERT_TRUE(this->alice->set(key, 1));
    cancelledRegistration.cancel();
    // Destroys the original handle; the copy still holds the registration, so dropped keeps
    // hearing 2 and 3.
    droppedRegistration.reset();
    ASSERT_TRUE(this->alice->set(key, 2));
    ASSERT_TRUE(this->alice->set(key, 3));

    EXPECT_THAT(cancelled, ::testing::ElementsAre(nlohmann::json(1)));
    EXPECT_THAT(releasedMidway, ::testing::ElementsAre(nlohmann::json(1)));
    EXPECT_THAT(dropped, ::testing::ElementsAre(1, 2, 3)) << "a copy of the handle still holds the registration";
    EXPECT_THAT(kept, ::testing::ElementsAre(1, 2, 3));

    // cancel is called on a const copy, so cancelling must work through a const handle and end the
    // registration for every copy.
    copy.cancel();
    ASSERT_TRUE(this->alice->set(key, 4));
    EXPECT_THAT(dropped, ::testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(kept, ::testing::ElementsAre(1, 2, 3, 4));
}

TYPED_TEST_P(StorageContractTest, HandlerMayUseTheServiceItHears)
{
    using Json = nlohmann::json;
    const typename TestFixture::template Key<int> count("count");
    const typename TestFixture::template Key<int> doubled("doubled");
    typename TestFixture::Heard heardDoubled, heardLate;
    std::vector<std::optional<int>> readInside;
    const auto doubledRegistration = this->alice->onChange(doubled, TestFixture::recordInto(heardDoubled));
    AnyCancellable lateRegistration;
    // While a change is being delivered, the handler reads the service, writes another key through
    // it and registers a new handler. The service must allow all three re-entrant calls.
    const auto registration = this->alice->onChange(count, [&](const std::optional<Json>& value) {
        readInside.push_back(this->alice->value(count));
        ASSERT_TRUE(this->alice->set(doubled, value->template get<int>() * 2));
        // lateRegistration starts empty, so the new handler is registered only during the delivery
        // of 1.
        if (!lateRegistration) lateRegistration = this->alice->onChange(count, TestFixture::recordInto(heardLate));
    });

    ASSERT_TRUE(this->alice->set(count, 1));
    ASSERT_TRUE(this->alice->set(count, 5));

    // The value read inside the handler is already the new one, so the store is updated before
    // handlers run.
    EXPECT_THAT(readInside, ::testing::ElementsAre(1, 5));
    EXPECT_THAT(heardDoubled, ::testing::ElementsAre(Json(2), Json(10)));
    EXPECT_EQ(this->alice->value(doubled), 10);
    EXPECT_THAT(heardLate, ::testing::ElementsAre(Json(5))) << "a handler registered during a change hears the next";
}

TYPED_TEST_P(StorageContractTest, RegistrationMayOutliveItsStore)
{
    const typename TestFixture::template Key<int> key("count");
    typename TestFixture::Heard heard;
    auto service = this->keyValueService("carol");
    auto registration = service->onChange(key, TestFixture::recordInto(heard));
    ASSERT_TRUE(service->set(key, 1));

    // Releases every view and the Storage itself while the registration still exists; cancelling
    // after that must still work and deliver nothing new.
    service.reset();
    this->alice.reset();
    this->defaults.reset();
    this->storage.reset();
    registration.cancel();

    EXPECT_THAT(heard, ::testing::ElementsAre(nlohmann::json(1)));
}

// Lists each test of the suite; every instantiation runs all of them for its own Storage.
REGISTER_TYPED_TEST_SUITE_P(StorageContractTest, RoundTripsEveryJsonShapeInEachScope, KeepsTheScopesApart,
                            ServicesOfOneUserShareValuesAndChanges, ReadsTheKeysDefaultWhereNothingOfItsTypeIsStored,
                            RefusesAValueWithoutJsonTextAndKeepsWhatWasStored,
                            HandlerHearsWritesAndRemovalsOfItsKeyOnly, HandlerRunsOnTheWritingThread,
                            ReleasedHandlerHearsNothingMore, HandlerMayUseTheServiceItHears,
                            RegistrationMayOutliveItsStore);

} // namespace zeruv::testing
