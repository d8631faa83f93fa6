#pragma once

#include <optional>

#include "audio/playback/audio_currently_playing.h"
#include "foundations/streams/any_publisher.h"
#include "host/url.h"

namespace zeruv {

// Plays one audio preview at a time and publishes what is playing. Called on the main thread.
class AudioPlaybackDataManager {
public:
    virtual ~AudioPlaybackDataManager() = default;

    // The preview playing now (absent when none); new subscribers receive the current value first.
    virtual AnyPublisher<std::optional<AudioCurrentlyPlaying>> currentlyPlayingPublisher() const = 0;
    // Ends the running session, whatever it plays, and starts a new one for `url`.
    virtual void play(const Url& url) = 0;
    // Ends the running session and clears what is published.
    virtual void stop() = 0;
};

} // namespace zeruv
