/*
 * Declares the stop action, a copyable callable whose shared pointer lets it drive the same data
 * manager as other actions.
 */
#pragma once

#include <memory>

#include "audio/playback/audio_playback_data_manager.h"

namespace zeruv {

// Stops whatever plays.
class StopAudioPlaybackAction {
public:
    explicit StopAudioPlaybackAction(std::shared_ptr<AudioPlaybackDataManager> audioPlaybackDataManager);

    void operator()() const;

private:
    std::shared_ptr<AudioPlaybackDataManager> audioPlaybackDataManager_;
};

} // namespace zeruv
