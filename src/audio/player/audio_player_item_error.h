#pragma once

#include <optional>
#include <string>

namespace zeruv {

// Why a player item could not be played.
struct AudioPlayerItemError {
    enum class Kind {
        schemeNotAllowed, // the host does not allow previews from the URL's scheme; nothing was loaded
        notFound,         // no file at the URL, or the server answered "not found"
        network,          // the server could not be reached, refused, or the transfer broke off
        unsupportedMedia, // the data is not audio the player can decode
        other,
    };

    Kind kind = Kind::other;
    std::string message;             // the player's own explanation, in English
    std::optional<int> httpStatus{}; // the server's status code, when the URL was fetched over HTTP

    bool operator==(const AudioPlayerItemError&) const = default;
};

std::string describe(const AudioPlayerItemError& error);

} // namespace zeruv
