/*
 * Maps a playback result to the circular player's state: a failed result or a paused track shows
 * not playing, waiting shows loading, and playing shows playing.
 */
#include "audio/actions/circular_track_player_state.h"

namespace zeruv {

CircularTrackPlayerState circularTrackPlayerState(const AudioPlaybackResult& state)
{
    if (!state) return CircularTrackPlayerState::notPlaying;
    switch (*state) {
    case AudioPlaybackStatus::waiting:
        return CircularTrackPlayerState::loading;
    case AudioPlaybackStatus::playing:
        return CircularTrackPlayerState::playing;
    case AudioPlaybackStatus::paused:
        break;
    }
    return CircularTrackPlayerState::notPlaying;
}

} // namespace zeruv
