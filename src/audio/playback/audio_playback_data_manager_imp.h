#pragma once

#include <memory>
#include <optional>

#include "audio/playback/audio_playback_data_manager.h"
#include "audio/playback/audio_playback_session.h"
#include "audio/playback/handle_current_item_status_change_action.h"
#include "audio/playback/handle_time_control_change_action.h"
#include "audio/player/audio_av_player_service_factory.h"
#include "foundations/streams/current_value_subject.h"

namespace zeruv {

// Plays each preview in a session of its own, with a new player, and publishes the running
// session on a subject that other data managers and readers may share. Lives in a shared_ptr; the
// player's handlers hold it weakly, so releasing it ends a running session (its destructor stops).
class AudioPlaybackDataManagerImp final : public AudioPlaybackDataManager,
                                          public std::enable_shared_from_this<AudioPlaybackDataManagerImp> {
public:
    AudioPlaybackDataManagerImp(std::shared_ptr<AudioAVPlayerServiceFactory> audioServiceFactory,
                                CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlayingSubject);
    ~AudioPlaybackDataManagerImp() override;
    AudioPlaybackDataManagerImp(const AudioPlaybackDataManagerImp&) = delete;
    AudioPlaybackDataManagerImp& operator=(const AudioPlaybackDataManagerImp&) = delete;

    AnyPublisher<std::optional<AudioCurrentlyPlaying>> currentlyPlayingPublisher() const override;
    void play(const Url& url) override;
    void stop() override;

private:
    // Silences the session's player and ends its subjects: the first steps of every teardown.
    static void endSession(const AudioPlaybackSession& session);
    // Forgets the session and its observations.
    void releaseSession();
    AudioPlaybackSession startSession(const Url& url);

    const std::shared_ptr<AudioAVPlayerServiceFactory> audioServiceFactory_;
    const CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlayingSubject_;
    const HandleCurrentItemStatusChangeAction handleCurrentItemStatusChange_{};
    const HandleTimeControlChangeAction handleTimeControlStatusChange_{};
    std::optional<AudioPlaybackSession> playbackSession_;
    AnyCancellable sessionStatusObserver_;
    AnyCancellable sessionTimeControlObserver_;
    AnyCancellable sessionPeriodicTimeObserver_;
};

} // namespace zeruv
