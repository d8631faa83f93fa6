/*
 * Callable that asks the shared playback data manager to stop, keeping that manager alive as long
 * as the action exists.
 */
#include "audio/actions/stop_audio_playback_action.h"

#include <utility>

namespace zeruv {

StopAudioPlaybackAction::StopAudioPlaybackAction(std::shared_ptr<AudioPlaybackDataManager> audioPlaybackDataManager)
    : audioPlaybackDataManager_(std::move(audioPlaybackDataManager))
{}

void StopAudioPlaybackAction::operator()() const
{
    audioPlaybackDataManager_->stop();
}

} // namespace zeruv
