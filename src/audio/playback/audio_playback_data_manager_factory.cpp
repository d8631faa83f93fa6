/*
 * Builds data managers that share this factory's currently-playing subject and player-service
 * factory, so every manager it makes publishes on the same subject.
 */
#include "audio/playback/audio_playback_data_manager_factory.h"

#include <utility>

namespace zeruv {

AudioPlaybackDataManagerFactory::AudioPlaybackDataManagerFactory(
    CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlayingSubject,
    std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory)
    : currentlyPlayingSubject_(std::move(currentlyPlayingSubject)),
      audioAVPlayerServiceFactory_(std::move(audioAVPlayerServiceFactory))
{}

std::shared_ptr<AudioPlaybackDataManagerImp> AudioPlaybackDataManagerFactory::operator()() const
{
    // Each call makes a new manager; the arguments go in the reverse order of this factory's
    // constructor.
    return std::make_shared<AudioPlaybackDataManagerImp>(audioAVPlayerServiceFactory_, currentlyPlayingSubject_);
}

} // namespace zeruv
