#pragma once

#include <functional>
#include <optional>
#include <string>

#include "audio/playback/audio_playback_status.h"
#include "audio/player/audio_time_control_status.h"
#include "foundations/streams/current_value_subject.h"

namespace zeruv {

// Turns a time-control report into the session's state. A player left with nothing to play ends
// the session through `stopAction`.
class HandleTimeControlChangeAction {
public:
    void operator()(AudioTimeControlStatus timeControlStatus, const std::optional<std::string>& waitingReason,
                    const CurrentValueSubject<AudioPlaybackResult>& stateSubject,
                    const std::function<void()>& stopAction) const;
};

} // namespace zeruv
