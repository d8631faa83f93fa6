/*
 * Narrows one shared currently-playing stream to a single URL. Each value it emits becomes that
 * entry's track stream when the URLs match, and absent otherwise.
 */
#include "audio/actions/subscribe_audio_track_action_imp.h"

#include <utility>

#include "foundations/streams/map.h"

namespace zeruv {

SubscribeAudioTrackActionImp::SubscribeAudioTrackActionImp(
    AnyPublisher<std::optional<AudioCurrentlyPlaying>> currentlyPlayingPublisher)
    : currentlyPlayingPublisher_(std::move(currentlyPlayingPublisher))
{}

AnyPublisher<std::optional<TrackStream>> SubscribeAudioTrackActionImp::operator()(const Url& url) const
{
    return currentlyPlayingPublisher_.map([url](const std::optional<AudioCurrentlyPlaying>& playing) {
        // Only an equal URL passes; another URL playing gives nullopt, just as nothing playing
        // does.
        return playing && playing->url == url ? std::optional<TrackStream>(playing->trackStream()) : std::nullopt;
    });
}

} // namespace zeruv
