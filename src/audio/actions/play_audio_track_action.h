#pragma once

#include <memory>

#include "audio/playback/audio_playback_data_manager.h"

namespace zeruv {

// Starts playing a preview, ending whatever plays.
class PlayAudioTrackAction {
public:
    explicit PlayAudioTrackAction(std::shared_ptr<AudioPlaybackDataManager> audioPlaybackDataManager);

    void operator()(const Url& url) const;

private:
    std::shared_ptr<AudioPlaybackDataManager> audioPlaybackDataManager_;
};

} // namespace zeruv
