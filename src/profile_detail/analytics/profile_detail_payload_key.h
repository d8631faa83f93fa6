#pragma once

#include <optional>
#include <string_view>

namespace zeruv {

// The keys of the screen's analytics payloads. Each raw value is the case's own name.
enum class ProfileDetailPayloadKey {
    otherID,
    numPhotosSeen,
    hasBio,
    isMatch,
    spotifyAnthemSeen,
    spotifyAnthemPlayed,
    numSpotifyArtistsSeen,
    numSpotifyArtistsPlayed,
    numInstagramThumbnailsSeen,
    numInstagramPhotosSeen,
    reason,
    button,
    position,
    profile,
    payload,
};

std::string_view rawValue(ProfileDetailPayloadKey key);

// The key whose raw value is exactly `rawValue` (letter case included), or none.
std::optional<ProfileDetailPayloadKey> profileDetailPayloadKey(std::string_view rawValue);

} // namespace zeruv
