#pragma once

#include <optional>

#include "audio/playback/audio_playback_status.h"
#include "audio/player/audio_av_player_service.h"
#include "foundations/streams/current_value_subject.h"

namespace zeruv {

// Turns an item status report into the session's next step: a ready item starts playing, anything
// else is a load failure on the session's state.
class HandleCurrentItemStatusChangeAction {
public:
    void operator()(AudioPlayerItemStatus status, const std::optional<Error>& error, AudioAVPlayerService& audioService,
                    const CurrentValueSubject<AudioPlaybackResult>& stateSubject) const;
};

} // namespace zeruv
