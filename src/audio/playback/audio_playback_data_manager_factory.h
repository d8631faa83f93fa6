#pragma once

#include <memory>
#include <optional>

#include "audio/playback/audio_playback_data_manager_imp.h"
#include "audio/player/audio_av_player_service_factory.h"
#include "foundations/streams/current_value_subject.h"

namespace zeruv {

// Makes data managers that all publish on one currently-playing subject, so that starting a
// preview through any of them is seen by the readers of all.
class AudioPlaybackDataManagerFactory {
public:
    AudioPlaybackDataManagerFactory(CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlayingSubject,
                                    std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory);

    // A new data manager without a session.
    std::shared_ptr<AudioPlaybackDataManagerImp> operator()() const;

private:
    const CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlayingSubject_;
    const std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory_;
};

} // namespace zeruv
