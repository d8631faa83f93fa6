/*
 * Maps payload keys to their names and back through one table that is indexed by the enumeration's
 * value.
 */
#include "profile_detail/analytics/profile_detail_payload_key.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace zeruv {
namespace {

// Indexed by the enumeration's value, so the two must list the keys in the same order.
constexpr std::array<std::string_view, 15> rawValues = {
    "otherID",
    "numPhotosSeen",
    "hasBio",
    "isMatch",
    "spotifyAnthemSeen",
    "spotifyAnthemPlayed",
    "numSpotifyArtistsSeen",
    "numSpotifyArtistsPlayed",
    "numInstagramThumbnailsSeen",
    "numInstagramPhotosSeen",
    "reason",
    "button",
    "position",
    "profile",
    "payload",
};
// Checks only the count: payload, the last case, must index the table's last entry.
static_assert(std::to_underlying(ProfileDetailPayloadKey::payload) + 1 == rawValues.size());

} // namespace

std::string_view rawValue(ProfileDetailPayloadKey key)
{
    // at throws std::out_of_range for a value outside the table, such as one cast from an integer
    // above 14.
    return rawValues.at(static_cast<std::size_t>(std::to_underlying(key)));
}

std::optional<ProfileDetailPayloadKey> profileDetailPayloadKey(std::string_view rawValue)
{
    const auto found = std::ranges::find(rawValues, rawValue);
    if (found == rawValues.end()) return std::nullopt;
    // The position found is the enumerator's value; for example, "hasBio" at index 2 gives
    // ProfileDetailPayloadKey::hasBio.
    return static_cast<ProfileDetailPayloadKey>(std::distance(rawValues.begin(), found));
}

} // namespace zeruv
