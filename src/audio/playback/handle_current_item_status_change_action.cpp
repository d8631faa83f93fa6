#include "audio/playback/handle_current_item_status_change_action.h"

#include "audio/playback/handle_current_item_change_error.h"

namespace zeruv {

namespace {

AudioPlaybackResult failedToLoad(Error error)
{
    return std::unexpected(AudioPlaybackError{AudioPlaybackError::FailedToLoadTrack{std::move(error)}});
}

} // namespace

void HandleCurrentItemStatusChangeAction::operator()(AudioPlayerItemStatus status, const std::optional<Error>& error,
                                                     AudioAVPlayerService& audioService,
                                                     const CurrentValueSubject<AudioPlaybackResult>& stateSubject) const
{
    switch (status) {
    case AudioPlayerItemStatus::readyToPlay:
        // The playing state itself arrives through the time-control status.
        audioService.play();
        return;
    // An item that is not (or no longer) loaded cannot be played either.
    case AudioPlayerItemStatus::unknown:
    case AudioPlayerItemStatus::failed:
        stateSubject.send(failedToLoad(error ? *error : Error(HandleCurrentItemChangeError::unknownPlayerItemError)));
        return;
    }
    stateSubject.send(failedToLoad(HandleCurrentItemChangeError::unhandledPlayerItemStatus));
}

} // namespace zeruv
