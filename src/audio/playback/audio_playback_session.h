#pragma once

#include <memory>
#include <optional>

#include "audio/playback/audio_playback_status.h"
#include "audio/playback/audio_playback_time.h"
#include "audio/player/audio_av_player_service.h"
#include "foundations/streams/current_value_subject.h"

namespace zeruv {

// One preview being played: its own player and what it reports.
struct AudioPlaybackSession {
    std::shared_ptr<AudioAVPlayerService> audioService;
    CurrentValueSubject<AudioPlaybackResult> stateSubject;
    CurrentValueSubject<std::optional<AudioPlaybackTime>> timeSubject;
};

} // namespace zeruv
