/*
 * Builds player services over GStreamer. The constructor makes sure the library is set up. Each
 * makeService call gives the shared audio session and main queue a new playbin player, limited to
 * the allowed schemes and playing to the chosen output.
 */
#include "adapters/gstreamer/audio_av_player_service_factory_imp.h"

#include <utility>

#include "adapters/gstreamer/audio_av_player_service_imp.h"
#include "adapters/gstreamer/gstreamer_runtime.h"
#include "adapters/gstreamer/playbin_player.h"

namespace zeruv {

AudioAVPlayerServiceFactoryImp::AudioAVPlayerServiceFactoryImp(std::shared_ptr<AudioSession> avAudioSession,
                                                               std::shared_ptr<MainQueue> mainQueue,
                                                               AllowedAudioSchemes allowedSchemes, AudioOutput output)
    : avAudioSession_(std::move(avAudioSession)), mainQueue_(std::move(mainQueue)),
      allowedSchemes_(std::move(allowedSchemes)), output_(output)
{
    // This runs before makeService, which builds a pipeline straight away.
    ensureGStreamerInitialized();
}

std::shared_ptr<AudioAVPlayerService> AudioAVPlayerServiceFactoryImp::makeService()
{
    return std::make_shared<AudioAVPlayerServiceImp>(
        avAudioSession_, PlaybinPlayer::make(mainQueue_, allowedSchemes_, output_), mainQueue_);
}

} // namespace zeruv
