/*
 * Checks the two-way mapping between ProfileDetailPayloadKey values and their text: rawValue gives
 * each key's exact name, and profileDetailPayloadKey parses that text back into the same key. Any
 * other text, including near misses, must parse to no key.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "profile_detail/analytics/profile_detail_payload_key.h"

namespace zeruv {
namespace {

using enum ProfileDetailPayloadKey;

TEST(ProfileDetailPayloadKey, EachKeyIsBuiltFromItsOwnNameAndGivesItBack)
{
    const std::pair<ProfileDetailPayloadKey, std::string> cases[] = {
        {otherID, "otherID"},
        {numPhotosSeen, "numPhotosSeen"},
        {hasBio, "hasBio"},
        {isMatch, "isMatch"},
        {spotifyAnthemSeen, "spotifyAnthemSeen"},
        {spotifyAnthemPlayed, "spotifyAnthemPlayed"},
        {numSpotifyArtistsSeen, "numSpotifyArtistsSeen"},
        {numSpotifyArtistsPlayed, "numSpotifyArtistsPlayed"},
        {numInstagramThumbnailsSeen, "numInstagramThumbnailsSeen"},
        {numInstagramPhotosSeen, "numInstagramPhotosSeen"},
        {reason, "reason"},
        {button, "button"},
        {position, "position"},
        {profile, "profile"},
        {payload, "payload"},
    };
    // Checking both directions catches a key that prints one name but parses from another.
    for (const auto& [key, name] : cases) {
        EXPECT_EQ(rawValue(key), name);
        EXPECT_EQ(profileDetailPayloadKey(name), key) << name;
    }
}

TEST(ProfileDetailPayloadKey, NoKeyForAnyOtherText)
{
    // Parsing is exact: a changed case, a trailing space, an extra suffix, the empty string and a
    // key from the outer properties object all give std::nullopt.
    for (const std::string text : {"otherId", "OtherID", "profile ", "payloads", "", "ns_page"}) {
        EXPECT_EQ(profileDetailPayloadKey(text), std::nullopt) << '"' << text << '"';
    }
}

} // namespace
} // namespace zeruv
