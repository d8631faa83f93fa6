/*
 * Declares the concrete subscribe action. Its only state is the currently-playing publisher, and
 * it derives each URL's stream from that publisher by mapping, with no per-URL state.
 */
#pragma once

#include <optional>

#include "audio/actions/subscribe_audio_track_action.h"
#include "audio/playback/audio_currently_playing.h"

namespace zeruv {

class SubscribeAudioTrackActionImp final : public SubscribeAudioTrackAction {
public:
    explicit SubscribeAudioTrackActionImp(AnyPublisher<std::optional<AudioCurrentlyPlaying>> currentlyPlayingPublisher);

    AnyPublisher<std::optional<TrackStream>> operator()(const Url& url) const override;

private:
    AnyPublisher<std::optional<AudioCurrentlyPlaying>> currentlyPlayingPublisher_;
};

} // namespace zeruv
