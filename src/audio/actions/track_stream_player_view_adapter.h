#pragma once

#include <memory>
#include <optional>

#include "audio/actions/audio_track_player_viewable.h"
#include "audio/actions/track_stream.h"
#include "foundations/streams/any_cancellable.h"

namespace zeruv {

// Makes a player view follow a track stream: its state follows the status, its progress the time.
class TrackStreamPlayerViewAdapter {
public:
    // The subscriptions that keep the binding alive (none when there is no stream; the view is
    // then left as it is). The view is held weakly.
    [[nodiscard]] CancellableSet bind(const std::optional<TrackStream>& trackStream,
                                      const std::shared_ptr<AudioTrackPlayerViewable>& view) const;
};

} // namespace zeruv
