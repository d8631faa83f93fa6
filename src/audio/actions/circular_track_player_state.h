#pragma once

#include "audio/playback/audio_playback_status.h"

namespace zeruv {

// The three looks of the round player control.
enum class CircularTrackPlayerState : int {
    notPlaying = 0,
    playing = 1,
    loading = 2,
};

// The look that shows `state`: a failure of any kind shows as not playing.
CircularTrackPlayerState circularTrackPlayerState(const AudioPlaybackResult& state);

} // namespace zeruv
