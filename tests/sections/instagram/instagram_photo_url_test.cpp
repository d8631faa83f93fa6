/*
 * Table-driven test of instagramPhotoURL over one list of six photo records. Each case pairs a
 * list, or none, and an index with the URL text expected and the single log message expected, or
 * no message. A fresh LogCapture per case keeps one case's messages out of the next.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundations/streams/log.h"
#include "sections/instagram/instagram_photo_url.h"

namespace zeruv {
namespace {

// Builds a photo record from a JSON literal and relies on every literal in this file being
// accepted.
AnyDictionary record(const nlohmann::json& json)
{
    return *AnyDictionary::fromJson(json);
}

TEST(InstagramPhotoURLTest, PicksTheImageURLOfTheChosenPhotoOrNoneAndSaysWhy)
{
    // Records 2 to 5 each lack a usable URL in a different way: no key, text that does not parse,
    // a number, a differently spelled key.
    const std::vector<AnyDictionary> photos = {
        record({{"imageURL", "https://i.example.com/0.jpg"}}),
        record({{"imageURL", "https://i.example.com/1.jpg"}, {"caption", "Matterhorn"}}),
        record({{"caption", "no image"}}),
        record({{"imageURL", "not a url"}}),
        record({{"imageURL", 42}}),
        record({{"image_url", "https://i.example.com/5.jpg"}}),
    };
    struct Case {
        const char* name;
        std::optional<std::vector<AnyDictionary>> photos;
        int index;
        std::optional<std::string> url;
        std::optional<std::string> logged;
    };
    // A missing key, a non-text value and a misspelled key all log the same message; only
    // unparseable text logs its own, and every bad index or absent list logs a third.
    const Case cases[] = {
        {"the first photo", photos, 0, "https://i.example.com/0.jpg", std::nullopt},
        {"a photo with more in its record", photos, 1, "https://i.example.com/1.jpg", std::nullopt},
        {"a record without a URL", photos, 2, std::nullopt, "Instagram photo record has no image URL"},
        {"text that is no URL", photos, 3, std::nullopt, "Instagram photo image URL is malformed"},
        {"a URL that is not text", photos, 4, std::nullopt, "Instagram photo record has no image URL"},
        {"a URL under another key", photos, 5, std::nullopt, "Instagram photo record has no image URL"},
        {"just past the last photo", photos, 6, std::nullopt, "No Instagram photo at the chosen index"},
        {"a negative index", photos, -1, std::nullopt, "No Instagram photo at the chosen index"},
        {"an empty list", std::vector<AnyDictionary>{}, 0, std::nullopt, "No Instagram photo at the chosen index"},
        {"no list", std::nullopt, 0, std::nullopt, "No Instagram photo at the chosen index"},
    };
    for (const auto& c : cases) {
        // Scoped to one iteration, so the entries it reads come from this case's call only.
        const LogCapture capture;
        const auto url = instagramPhotoURL(c.photos, c.index);

        // Compares URL text, so two empty optionals count as equal for the failing cases.
        EXPECT_EQ(url ? std::optional(url->text()) : std::nullopt, c.url) << c.name;
        const auto entries = capture.entries();
        if (c.logged) {
            // An ASSERT ends the whole test, so later cases are not run once one case logs the
            // wrong number of messages.
            ASSERT_EQ(entries.size(), 1U) << c.name;
            EXPECT_EQ(entries[0].message, *c.logged) << c.name;
        } else {
            EXPECT_TRUE(entries.empty()) << c.name;
        }
    }
}

} // namespace
} // namespace zeruv
