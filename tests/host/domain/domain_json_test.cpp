/*
 * Checks the JSON mapping of Interest, Interests, Episode and Series through nlohmann::json.
 * Values are written to text and parsed back to prove the round trip is lossless. A table of
 * malformed documents must each throw json::exception when read as the target type. Unknown fields
 * are ignored, and null optional fields read the same as absent ones.
 */
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/domain/domain_json.h"

namespace zeruv {
namespace {

using nlohmann::json;

Url url(const char* text)
{
    // The parse result is dereferenced without a check, so every input here must be a valid
    // absolute URL.
    return *Url::parse(text);
}

template <class T>
T roundTrip(const T& value)
{
    // Through the text, as the stores keep it.
    return json::parse(json(value).dump()).get<T>();
}

TEST(DomainJsonTest, EveryValueReadsBackAsWritten)
{
    const Interest named{.id = "i1", .name = "Hiking"};
    const Interest withoutID{.name = "Jazz"};
    EXPECT_EQ(roundTrip(named), named);
    EXPECT_EQ(roundTrip(withoutID), withoutID);

    const Interests interests{.maximumCount = 5, .interests = {named, withoutID}};
    EXPECT_EQ(roundTrip(interests), interests);
    // Default-constructed values, with empty lists and absent optionals, must round-trip too.
    EXPECT_EQ(roundTrip(Interests{}), Interests{});

    const Episode full{.number = 3, .title = "The end", .imageUrl = url("https://cdn.example.com/ep3.jpg?w=2")};
    EXPECT_EQ(roundTrip(full), full);
    // The extremes of int and a negative number must survive the trip through text unchanged.
    for (const int number : {-1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(roundTrip(Episode{.number = number}), Episode{.number = number});
    }

    const Series series{.episodes = {full, Episode{.number = 4}}, .title = "Summer"};
    EXPECT_EQ(roundTrip(series), series);
    EXPECT_EQ(roundTrip(Series{}), Series{});
}

// One rejected input: a label for failure messages, the JSON text, and the typed reader that
// should throw on it.
struct Malformed {
    const char* name;
    const char* text;
    std::function<void(const json&)> read;
};

template <class T>
std::function<void(const json&)> as()
{
    // get is called only for its throw, and the void cast discards the result.
    return [](const json& value) { static_cast<void>(value.get<T>()); };
}

TEST(DomainJsonTest, MalformedValuesThrowAJsonException)
{
    // The cases cover missing required fields, wrong JSON types, wrong top-level shapes and the
    // int range of number. Both 2147483648 and -2147483649 fall just outside a 32-bit int. Image
    // URLs that are not absolute are rejected as well.
    const Malformed cases[] = {
        {"interest without a name", R"({"id": "i1"})", as<Interest>()},
        {"interest name of another type", R"({"name": 7})", as<Interest>()},
        {"interest id of another type", R"({"id": 7, "name": "Jazz"})", as<Interest>()},
        {"interest as a string", R"("Jazz")", as<Interest>()},
        {"interest as an array", R"(["Jazz"])", as<Interest>()},
        {"interest as null", "null", as<Interest>()},
        {"interests without the list", R"({"maximumCount": 5})", as<Interests>()},
        {"interests with a null list", R"({"interests": null})", as<Interests>()},
        {"interests list as an object", R"({"interests": {}})", as<Interests>()},
        {"interests with a bad element", R"({"interests": [{"name": "A"}, "B"]})", as<Interests>()},
        {"interests with a textual count", R"({"maximumCount": "5", "interests": []})", as<Interests>()},
        {"interests with a boolean count", R"({"maximumCount": true, "interests": []})", as<Interests>()},
        {"interests as an array", R"([])", as<Interests>()},
        {"episode without a number", R"({"title": "Pilot"})", as<Episode>()},
        {"episode number as text", R"({"number": "1"})", as<Episode>()},
        {"episode number as a boolean", R"({"number": true})", as<Episode>()},
        {"episode number with a fraction", R"({"number": 1.5})", as<Episode>()},
        {"episode number past the integer range", R"({"number": 2147483648})", as<Episode>()},
        {"episode number below the integer range", R"({"number": -2147483649})", as<Episode>()},
        {"episode title of another type", R"({"number": 1, "title": 2})", as<Episode>()},
        {"episode image not a URL", R"({"number": 1, "imageUrl": "not a url"})", as<Episode>()},
        {"episode image a relative reference", R"({"number": 1, "imageUrl": "/images/1.jpg"})", as<Episode>()},
        {"episode image as a number", R"({"number": 1, "imageUrl": 5})", as<Episode>()},
        {"episode as a number", "1", as<Episode>()},
        {"series without episodes", R"({"title": "Summer"})", as<Series>()},
        {"series with an episode lacking its number", R"({"episodes": [{"number": 1}, {}]})", as<Series>()},
        {"series episodes as an object", R"({"episodes": {"number": 1}})", as<Series>()},
        {"series as a string", R"("Summer")", as<Series>()},
    };
    for (const auto& c : cases) {
        // Every text is valid JSON, so parse succeeds and only the typed read is expected to
        // throw. The case name is streamed into the failure message.
        EXPECT_THROW(c.read(json::parse(c.text)), json::exception) << c.name;
    }
}

TEST(DomainJsonTest, UnknownFieldsAreIgnoredAndNullOptionalsAreAbsent)
{
    EXPECT_EQ(json::parse(R"({"id": "i1", "name": "Hiking", "emoji": "x", "rank": 2})").get<Interest>(),
              (Interest{.id = "i1", .name = "Hiking"}));
    // A null id reads as an absent id, the same as leaving the key out.
    EXPECT_EQ(json::parse(R"({"id": null, "name": "Hiking"})").get<Interest>(), Interest{.name = "Hiking"});
    // A null maximumCount reads as absent, and the unknown v field is skipped.
    EXPECT_EQ(json::parse(R"({"maximumCount": null, "interests": [{"name": "A"}], "v": 2})").get<Interests>(),
              (Interests{.interests = {Interest{.name = "A"}}}));
    EXPECT_EQ(json::parse(R"({"number": 2, "title": null, "imageUrl": null, "ending": {}})").get<Episode>(),
              Episode{.number = 2});
    EXPECT_EQ(json::parse(R"({"number": 2, "imageUrl": "https://e.com/2.png"})").get<Episode>(),
              (Episode{.number = 2, .imageUrl = url("https://e.com/2.png")}));
    // An empty episode list with a null title and an unknown kind equals the default Series.
    EXPECT_EQ(json::parse(R"({"episodes": [], "title": null, "kind": "quiz"})").get<Series>(), Series{});
}

} // namespace
} // namespace zeruv
