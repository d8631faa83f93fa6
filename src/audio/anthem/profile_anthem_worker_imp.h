#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "audio/actions/play_audio_track_action.h"
#include "audio/actions/stop_audio_playback_action.h"
#include "audio/actions/subscribe_audio_track_action.h"
#include "audio/anthem/profile_anthem_view_state.h"
#include "audio/anthem/profile_anthem_worker.h"
#include "section_contract/data/observe_user_anthem_action.h"
#include "section_contract/kit/section_worker.h"

namespace zeruv {

// Follows the user's anthem from the moment it is made until it is released: every anthem becomes
// a whole new view state; there is none before the first. Failures and "no anthem" change nothing. Stopping
// the worker stops playback, so a section that leaves the screen falls silent.
class ProfileAnthemWorkerImp final : public SectionWorker<std::optional<ProfileAnthemViewState>>,
                                     public ProfileAnthemWorker,
                                     public std::enable_shared_from_this<ProfileAnthemWorkerImp> {
public:
    // Subscribes at once, hence a factory: the subscription holds the worker weakly.
    static std::shared_ptr<ProfileAnthemWorkerImp>
    make(std::string userID, PlayAudioTrackAction playAudioTrack, StopAudioPlaybackAction stopPlayback,
         std::shared_ptr<const SubscribeAudioTrackAction> subscribeAudioTrack,
         ObserveUserAnthemAction observeUserAnthem);

    void playTrack() override;
    void stopTrack() override;

protected:
    void willStop() override;

private:
    ProfileAnthemWorkerImp(std::string userID, PlayAudioTrackAction playAudioTrack,
                           StopAudioPlaybackAction stopPlayback,
                           std::shared_ptr<const SubscribeAudioTrackAction> subscribeAudioTrack,
                           ObserveUserAnthemAction observeUserAnthem);

    void subscribe();
    void update(const ProfileDetailAnthem& anthem);

    const std::string userID_;
    const PlayAudioTrackAction playAudioTrack_;
    const StopAudioPlaybackAction stopPlayback_;
    const std::shared_ptr<const SubscribeAudioTrackAction> subscribeAudioTrack_;
    const ObserveUserAnthemAction observeUserAnthem_;
    // Written on the thread the anthem arrives on, read on the main thread when a play is asked for.
    mutable std::mutex trackURLMutex_;
    std::optional<Url> trackURL_;
};

} // namespace zeruv
