/*
 * Tests KeyValueKey with a type that converts itself through nlohmann::json's to_json and
 * from_json. It checks which stored JSON decodes to a value, that encode and decode round-trip,
 * and that a key may have no default.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/storage/key_value_key.h"

namespace zeruv {
namespace {

// A value type with a JSON conversion of its own, as the host's domain types have.
struct Pet {
    std::string name;
    int age = 0;

    bool operator==(const Pet&) const = default;
};

void to_json(nlohmann::json& json, const Pet& pet)
{
    json = {{"name", pet.name}, {"age", pet.age}};
}

// at() throws on a missing field and get_to throws on a wrong type. The decode cases below expect
// both failures to come out of decode as nullopt.
void from_json(const nlohmann::json& json, Pet& pet)
{
    json.at("name").get_to(pet.name);
    json.at("age").get_to(pet.age);
}

struct DecodeCase {
    const char* name;
    std::optional<nlohmann::json> stored;
    std::optional<Pet> expected;
};

TEST(KeyValueKeyTest, DecodesWhatItsTypeConvertsAndNothingElse)
{
    const KeyValueKey<Pet> key("pet", Pet{"default", 1});
    // Decode gives nullopt, not the key's default, when nothing is stored or the JSON does not
    // convert; fields beyond name and age are ignored.
    const std::vector<DecodeCase> cases = {
        {"nothing stored", std::nullopt, std::nullopt},
        {"a pet", nlohmann::json{{"name", "Rex"}, {"age", 3}}, Pet{"Rex", 3}},
        {"a pet with more fields", nlohmann::json{{"name", "Rex"}, {"age", 3}, {"toy", "ball"}}, Pet{"Rex", 3}},
        {"a field missing", nlohmann::json{{"name", "Rex"}}, std::nullopt},
        {"a field of another type", nlohmann::json{{"name", "Rex"}, {"age", "three"}}, std::nullopt},
        {"a string", nlohmann::json("Rex"), std::nullopt},
        {"null", nlohmann::json(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(key.decode(c.stored), c.expected) << c.name;
}

TEST(KeyValueKeyTest, EncodesWhatItDecodes)
{
    const KeyValueKey<Pet> key("pet");
    const Pet pet{"Zoë", 7};
    // A non-ASCII name must survive the round trip; the key was built without a default, so it has
    // none.
    EXPECT_EQ(key.decode(key.encode(pet)), pet);
    EXPECT_EQ(key.defaultValue(), std::nullopt);
}

} // namespace
} // namespace zeruv
