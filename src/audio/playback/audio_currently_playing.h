#pragma once

#include <optional>

#include "audio/actions/track_stream.h"
#include "audio/playback/audio_playback_status.h"
#include "audio/playback/audio_playback_time.h"
#include "foundations/streams/any_publisher.h"
#include "host/url.h"

namespace zeruv {

// The preview being played: its URL and the session's status and time. Both publishers replay
// their latest value to new subscribers and complete when the session ends.
struct AudioCurrentlyPlaying {
    Url url;
    AnyPublisher<AudioPlaybackResult> statusPublisher;
    AnyPublisher<std::optional<AudioPlaybackTime>> timePublisher;

    TrackStream trackStream() const { return {statusPublisher, timePublisher}; }
};

} // namespace zeruv
