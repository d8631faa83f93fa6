#pragma once

#include <memory>

#include "audio/player/audio_av_player_service.h"
#include "foundations/streams/main_queue.h"
#include "host/audio/audio_session.h"

namespace zeruv {

class PlaybinPlayer;

// The player service over GStreamer: one pipeline for one playback session.
class AudioAVPlayerServiceImp final : public AudioAVPlayerService {
public:
    AudioAVPlayerServiceImp(std::shared_ptr<AudioSession> avAudioSession, std::shared_ptr<PlaybinPlayer> avPlayer,
                            std::shared_ptr<MainQueue> mainQueue);

    void replaceCurrentItem(const std::optional<Url>& url) override;
    // A session that refuses the playback category is logged; playing goes ahead all the same.
    void play() override;
    [[nodiscard]] AnyCancellable observeCurrentItemStatus(ItemStatusHandler handler) override;
    [[nodiscard]] AnyCancellable observeTimeControlStatus(TimeControlStatusHandler handler) override;
    // An interval that is not a positive time observes nothing.
    [[nodiscard]] AnyCancellable addPeriodicTimeObserver(MediaTime interval, PeriodicTimeHandler handler) override;

private:
    const std::shared_ptr<AudioSession> avAudioSession_;
    const std::shared_ptr<PlaybinPlayer> avPlayer_;
    const std::shared_ptr<MainQueue> mainQueue_;
};

} // namespace zeruv
