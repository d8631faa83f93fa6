#pragma once

#include "audio/playback/audio_playback_status.h"

namespace zeruv {

// What a player view must accept to follow a track stream.
class AudioTrackPlayerViewable {
public:
    virtual ~AudioTrackPlayerViewable() = default;

    // Progress through the track: 0 at the start, 1 at the end (values past 1 are possible).
    virtual double percentage() const = 0;
    virtual void setPercentage(double percentage) = 0;
    virtual void setPlaybackState(const AudioPlaybackResult& state) = 0;
};

} // namespace zeruv
