/*
 * Callable that passes each URL to the shared playback data manager's play, keeping that manager
 * alive as long as the action exists.
 */
#include "audio/actions/play_audio_track_action.h"

#include <utility>

namespace zeruv {

PlayAudioTrackAction::PlayAudioTrackAction(std::shared_ptr<AudioPlaybackDataManager> audioPlaybackDataManager)
    : audioPlaybackDataManager_(std::move(audioPlaybackDataManager))
{}

void PlayAudioTrackAction::operator()(const Url& url) const
{
    audioPlaybackDataManager_->play(url);
}

} // namespace zeruv
