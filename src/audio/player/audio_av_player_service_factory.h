#pragma once

#include <memory>

#include "audio/player/audio_av_player_service.h"

namespace zeruv {

// Makes the player of each playback session.
class AudioAVPlayerServiceFactory {
public:
    virtual ~AudioAVPlayerServiceFactory() = default;

    // A new service around a new player without an item.
    virtual std::shared_ptr<AudioAVPlayerService> makeService() = 0;
};

} // namespace zeruv
