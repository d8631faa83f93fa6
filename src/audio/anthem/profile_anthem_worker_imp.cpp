/*
 * Keeps the worker's one mutable value, the preview URL, in step with each anthem it receives, and
 * turns each anthem into a fresh view state. make builds the worker before subscribing, because
 * weak_from_this works only once a shared_ptr owns it. playTrack reads the URL under the mutex,
 * while stopTrack and willStop both stop playback through the stop action.
 */
#include "audio/anthem/profile_anthem_worker_imp.h"

#include <utility>

namespace zeruv {

namespace {

// An absent list stays absent and an empty list gives an empty string. For example, ["A","B"]
// gives "A, B".
std::optional<std::string> joinedArtists(const std::optional<std::vector<std::string>>& artists)
{
    if (!artists) return std::nullopt;
    std::string joined;
    for (const auto& artist : *artists) {
        if (!joined.empty()) joined += ", ";
        joined += artist;
    }
    return joined;
}

} // namespace

std::shared_ptr<ProfileAnthemWorkerImp> ProfileAnthemWorkerImp::make(
    std::string userID, PlayAudioTrackAction playAudioTrack, StopAudioPlaybackAction stopPlayback,
    std::shared_ptr<const SubscribeAudioTrackAction> subscribeAudioTrack, ObserveUserAnthemAction observeUserAnthem)
{
    std::shared_ptr<ProfileAnthemWorkerImp> worker(
        new ProfileAnthemWorkerImp(std::move(userID), std::move(playAudioTrack), std::move(stopPlayback),
                                   std::move(subscribeAudioTrack), std::move(observeUserAnthem)));
    worker->subscribe();
    return worker;
}

ProfileAnthemWorkerImp::ProfileAnthemWorkerImp(std::string userID, PlayAudioTrackAction playAudioTrack,
                                               StopAudioPlaybackAction stopPlayback,
                                               std::shared_ptr<const SubscribeAudioTrackAction> subscribeAudioTrack,
                                               ObserveUserAnthemAction observeUserAnthem)
    : SectionWorker(std::nullopt), userID_(std::move(userID)), playAudioTrack_(std::move(playAudioTrack)),
      stopPlayback_(std::move(stopPlayback)), subscribeAudioTrack_(std::move(subscribeAudioTrack)),
      observeUserAnthem_(std::move(observeUserAnthem))
{}

void ProfileAnthemWorkerImp::playTrack()
{
    // Copies the URL out under the lock, so the play call itself runs unlocked.
    const auto url = [this] {
        const std::lock_guard lock(trackURLMutex_);
        return trackURL_;
    }();
    if (url) playAudioTrack_(*url);
}

void ProfileAnthemWorkerImp::stopTrack()
{
    stopPlayback_();
}

void ProfileAnthemWorkerImp::willStop()
{
    stopPlayback_();
}

void ProfileAnthemWorkerImp::subscribe()
{
    followData(observeUserAnthem_(userID_), weak_from_this(),
               [](ProfileAnthemWorkerImp& worker, const Result<std::optional<ProfileDetailAnthem>>& result) {
                   // The first check is that the fetch succeeded, the second that it found an
                   // anthem; both must hold.
                   if (result && *result) worker.update(**result);
               });
}

void ProfileAnthemWorkerImp::update(const ProfileDetailAnthem& anthem)
{
    const auto& track = anthem.track;
    {
        const std::lock_guard lock(trackURLMutex_);
        // Stored before the view state is sent, so a tap on the new view already plays the new
        // preview. An anthem without a preview clears the URL, and play then does nothing.
        trackURL_ = track.previewURL;
    }
    sendViewState(ProfileAnthemViewState{
        .trackName = track.name,
        .artist = joinedArtists(track.artists),
        .albumArtURL = track.albumArt ? Url::parse(*track.albumArt) : std::nullopt,
        .trackPlaybackStatePublisher =
            track.previewURL ? std::optional((*subscribeAudioTrack_)(*track.previewURL)) : std::nullopt,
    });
}

} // namespace zeruv
