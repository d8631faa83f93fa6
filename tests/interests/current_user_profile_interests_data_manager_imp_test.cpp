/*
 * Tests CurrentUserProfileInterestsDataManagerImp over user defaults backed by an in-memory store.
 * get() reads the object stored under one key and publishes an optional interest list: nullopt for
 * anything that is not an object, and nullopt plus one log entry for an object whose "interests"
 * list is missing or malformed. The second test shows that the store is read when get() is called,
 * not when the result is subscribed to. It also shows that each publisher yields one value and
 * then completes, both directly and through GetCurrentUserProfileInterestsAction.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundations/streams/log.h"
#include "host/storage/in_memory_value_store.h"
#include "host/storage/user_defaults_imp.h"
#include "interests/data/current_user_profile_interests_data_manager_imp.h"
#include "interests/data/get_current_user_profile_interests_action.h"
#include "interests/interest_printer.h"

namespace zeruv {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using InterestList = std::optional<std::vector<Interest>>;

// The fixture stores under this key and hands the same key to the data manager, so the two must
// match.
const std::string interestsKey = "viewer.interests";

// What one subscription to a publisher received.
struct Received {
    std::vector<InterestList> values;
    int completions = 0;
};

// Subscribes once and records only what the publisher delivers during the sink call itself, since
// the subscription is a local that ends with the function.
Received receive(const AnyPublisher<InterestList>& publisher)
{
    Received received;
    const auto subscription = publisher.sink([&](const InterestList& value) { received.values.push_back(value); },
                                             [&] { ++received.completions; });
    return received;
}

class CurrentUserProfileInterestsDataManagerImpTest : public ::testing::Test {
protected:
    // An ASSERT inside a helper fails the test but returns only from the helper, so callers
    // continue after a failed write.
    void store(const json& value) { ASSERT_TRUE(defaults->setObject(interestsKey, value)); }

    const std::shared_ptr<UserDefaults> defaults =
        std::make_shared<UserDefaultsImp>(std::make_shared<InMemoryValueStore>());
    const std::shared_ptr<CurrentUserProfileInterestsDataManagerImp> dataManager =
        std::make_shared<CurrentUserProfileInterestsDataManagerImp>(defaults, interestsKey);
};

TEST_F(CurrentUserProfileInterestsDataManagerImpTest, ReadsTheStoredObjectAsAListOrNoList)
{
    const json hiking = {{"id", "i1"}, {"name", "Hiking"}};
    struct Case {
        const char* name;
        std::optional<json> stored;
        InterestList expected;
        bool logged;
    };
    // Non-object values give nullopt silently; objects are parsed and log on failure. An interest
    // needs a name but not an id: {"id":"i1"} fails and logs, while {"name":"Jazz"} parses with no
    // id. Extra keys such as maximumCount are ignored.
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, false},
        {"a string", json("Hiking"), std::nullopt, false},
        {"a number", json(3), std::nullopt, false},
        {"null", json(nullptr), std::nullopt, false},
        {"an array of interests", json::array({hiking}), std::nullopt, false},
        {"an empty interest list", json{{"interests", json::array()}}, std::vector<Interest>{}, false},
        {"an object lacking the list", json{{"maximumCount", 5}}, std::nullopt, true},
        {"an interest of another shape", json{{"interests", json::array({{{"id", "i1"}}})}}, std::nullopt, true},
        {"a stored list", json{{"maximumCount", 5}, {"interests", json::array({hiking, {{"name", "Jazz"}}})}},
         std::vector<Interest>{{.id = "i1", .name = "Hiking"}, {.name = "Jazz"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so entries() holds only what this case's get() logged.
        const LogCapture local;
        if (c.stored) {
            store(*c.stored);
        } else {
            // Removing the key keeps a value stored by another case from leaking into the
            // nothing-stored case, whatever the order of the cases.
            ASSERT_TRUE(defaults->removeObject(interestsKey));
        }

        EXPECT_THAT(receive(dataManager->get()).values, ElementsAre(c.expected));

        const auto entries = local.entries();
        if (!c.logged) {
            EXPECT_THAT(entries, IsEmpty());
            continue;
        }
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_EQ(entries[0].level, 4);
        // The message carries the stored JSON exactly as dump() renders it.
        EXPECT_EQ(entries[0].message, "Can't parse interestsJSON: " + c.stored->dump());
        EXPECT_THAT(entries[0].properties, IsEmpty());
    }
}

TEST_F(CurrentUserProfileInterestsDataManagerImpTest, EachGetReadsTheStoreAtTheCallAndDeliversOneValueThenEnds)
{
    store(json{{"interests", json::array({{{"id", "old"}, {"name", "Chess"}}})}});
    // Obtained while the old list is stored, and subscribed to only after the store is
    // overwritten.
    const auto before = dataManager->get();
    store(json{{"interests", json::array({{{"id", "new"}, {"name", "Go"}}})}});
    // Calling the action with no arguments yields the manager's publisher, so it must behave like
    // a direct get().
    const auto after = GetCurrentUserProfileInterestsAction(dataManager)();

    const auto first = receive(before);
    const auto second = receive(after);
    // Still the old list, which shows the value was fixed when get() was called.
    EXPECT_THAT(first.values, ElementsAre(InterestList(std::vector<Interest>{{.id = "old", .name = "Chess"}})));
    EXPECT_EQ(first.completions, 1);
    EXPECT_THAT(second.values, ElementsAre(InterestList(std::vector<Interest>{{.id = "new", .name = "Go"}})));
    EXPECT_EQ(second.completions, 1);
}

} // namespace
} // namespace zeruv
