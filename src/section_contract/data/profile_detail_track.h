#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/url.h"

namespace zeruv {

// A song in the music service, as far as the host knows it.
struct ProfileDetailTrack {
    std::optional<std::string> name{};
    std::optional<std::vector<std::string>> artists{};
    std::optional<std::string> album{};
    std::optional<Url> uri{};              // the track in the music service
    std::optional<Url> previewURL{};       // the short audio preview that can be played in place
    std::optional<std::string> albumArt{}; // text of the cover image's URL, as received

    bool operator==(const ProfileDetailTrack&) const = default;
};

} // namespace zeruv
