#pragma once

#include <optional>

#include "audio/actions/track_stream.h"
#include "foundations/streams/any_publisher.h"
#include "host/url.h"

namespace zeruv {

// Gives a section the stream of its own track out of what is playing.
class SubscribeAudioTrackAction {
public:
    virtual ~SubscribeAudioTrackAction() = default;

    // The track's stream while `url` plays, absent while nothing or another URL plays; the
    // current value first.
    virtual AnyPublisher<std::optional<TrackStream>> operator()(const Url& url) const = 0;
};

} // namespace zeruv
