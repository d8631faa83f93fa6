#pragma once

#include <memory>

#include "audio/player/audio_av_player_service_factory.h"
#include "foundations/streams/main_queue.h"
#include "host/audio/allowed_audio_schemes.h"
#include "host/audio/audio_output.h"
#include "host/audio/audio_session.h"

namespace zeruv {

// Makes player services over GStreamer, each with a pipeline of its own, all sharing the audio
// session. The main queue is where players report; previews load only from `allowedSchemes`.
class AudioAVPlayerServiceFactoryImp final : public AudioAVPlayerServiceFactory {
public:
    AudioAVPlayerServiceFactoryImp(std::shared_ptr<AudioSession> avAudioSession, std::shared_ptr<MainQueue> mainQueue,
                                   AllowedAudioSchemes allowedSchemes = {}, AudioOutput output = AudioOutput::system);

    std::shared_ptr<AudioAVPlayerService> makeService() override;

private:
    const std::shared_ptr<AudioSession> avAudioSession_;
    const std::shared_ptr<MainQueue> mainQueue_;
    const AllowedAudioSchemes allowedSchemes_;
    const AudioOutput output_;
};

} // namespace zeruv
