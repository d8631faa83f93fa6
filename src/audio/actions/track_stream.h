#pragma once

#include <optional>

#include "audio/playback/audio_playback_status.h"
#include "audio/playback/audio_playback_time.h"
#include "foundations/streams/any_publisher.h"

namespace zeruv {

// What a playing track offers its player view: its status (or why it cannot play) and its time.
struct TrackStream {
    AnyPublisher<AudioPlaybackResult> statusPublisher;
    AnyPublisher<std::optional<AudioPlaybackTime>> timePublisher;
};

} // namespace zeruv
