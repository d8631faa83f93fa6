#pragma once

#include <optional>
#include <string>

#include "audio/actions/track_stream.h"
#include "foundations/streams/any_publisher.h"
#include "host/url.h"

namespace zeruv {

// What the anthem section shows: the song, its artists, its cover and, when the song has a
// preview, the preview's playback.
struct ProfileAnthemViewState {
    std::optional<std::string> trackName{};
    std::optional<std::string> artist{}; // the artists joined with ", "
    std::optional<Url> albumArtURL{};
    // The preview's stream while it plays, absent while it does not; none without a preview.
    std::optional<AnyPublisher<std::optional<TrackStream>>> trackPlaybackStatePublisher{};
};

} // namespace zeruv
