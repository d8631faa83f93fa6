/*
 * Maps the player's time-control status onto the session's state. Playing and paused pass straight
 * through, and waiting is split by reason. Buffering reasons keep the session waiting, "no item to
 * play" calls the stop action and sends nothing, and no reason or an unrecognised one becomes an
 * error. A status outside the three known values changes nothing and is only logged.
 */
#include "audio/playback/handle_time_control_change_action.h"

#include "audio/player/audio_waiting_reason.h"
#include "foundations/streams/log.h"

namespace zeruv {

namespace {

void whileWaiting(const std::optional<std::string>& reason,
                  const CurrentValueSubject<AudioPlaybackResult>& stateSubject, const std::function<void()>& stopAction)
{
    if (!reason) {
        stateSubject.send(std::unexpected(AudioPlaybackError{AudioPlaybackError::WaitingWithoutReason{}}));
    } else if (*reason == AudioWaitingReason::evaluatingBufferingRate ||
               *reason == AudioWaitingReason::toMinimizeStalls) {
        // Reasons are compared as text with the recognised ones, so any other wording reaches the
        // last branch with its text kept.
        stateSubject.send(AudioPlaybackStatus::waiting);
    } else if (*reason == AudioWaitingReason::noItemToPlay) {
        // In the data manager, this stop sends paused and completes the state subject itself.
        stopAction();
    } else {
        stateSubject.send(std::unexpected(AudioPlaybackError{AudioPlaybackError::WaitingWithUnknownReason{reason}}));
    }
}

} // namespace

void HandleTimeControlChangeAction::operator()(AudioTimeControlStatus timeControlStatus,
                                               const std::optional<std::string>& waitingReason,
                                               const CurrentValueSubject<AudioPlaybackResult>& stateSubject,
                                               const std::function<void()>& stopAction) const
{
    switch (timeControlStatus) {
    case AudioTimeControlStatus::playing:
        stateSubject.send(AudioPlaybackStatus::playing);
        return;
    case AudioTimeControlStatus::paused:
        stateSubject.send(AudioPlaybackStatus::paused);
        return;
    case AudioTimeControlStatus::waitingToPlayAtSpecifiedRate:
        whileWaiting(waitingReason, stateSubject, stopAction);
        return;
    }
    log(
        3, [] { return AnyLoggable{"Skipped unhandled timeControlStatus"}; }, {},
        SourceLocation{"AudioPlaybackDataManager", 175,
                       "callAsFunction(timeControlStatus:waitingReason:stateSubject:stopAction:)"});
}

} // namespace zeruv
