/*
 * Turns a player item error into one line: the kind's name, then the HTTP status in parentheses
 * when known, then the player's message after a colon when it is not empty.
 */
#include "audio/player/audio_player_item_error.h"

namespace zeruv {

namespace {

std::string_view kindName(AudioPlayerItemError::Kind kind)
{
    switch (kind) {
    case AudioPlayerItemError::Kind::schemeNotAllowed:
        return "scheme not allowed";
    case AudioPlayerItemError::Kind::notFound:
        return "not found";
    case AudioPlayerItemError::Kind::network:
        return "network failure";
    case AudioPlayerItemError::Kind::unsupportedMedia:
        return "unsupported media";
    case AudioPlayerItemError::Kind::other:
        break;
    }
    return "playback failure";
}

} // namespace

std::string describe(const AudioPlayerItemError& error)
{
    // Example: notFound with status 404 and message "gone" gives "not found (HTTP 404): gone".
    std::string text(kindName(error.kind));
    if (error.httpStatus) text += " (HTTP " + std::to_string(*error.httpStatus) + ")";
    if (!error.message.empty()) text += ": " + error.message;
    return text;
}

} // namespace zeruv
