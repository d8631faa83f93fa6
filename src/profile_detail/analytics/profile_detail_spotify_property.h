#pragma once

#include <string>

namespace zeruv::Analytics {

// What the viewer saw and played of the profile's music; counts as the backend takes them.
struct ProfileDetailSpotifyProperty {
    bool spotifyAnthemSeen = false;
    bool spotifyAnthemPlayed = false;
    std::string numSpotifyArtistsSeen{};
    std::string numSpotifyArtistsPlayed{};

    bool operator==(const ProfileDetailSpotifyProperty&) const = default;
};

} // namespace zeruv::Analytics
