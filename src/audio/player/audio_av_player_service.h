#pragma once

#include <functional>
#include <optional>
#include <string>

#include "audio/player/audio_player_item_status.h"
#include "audio/player/audio_time_control_status.h"
#include "audio/player/media_time.h"
#include "foundations/streams/any_cancellable.h"
#include "host/error.h"
#include "host/url.h"

namespace zeruv {

// One audio player for one playback session. Every operation is called on the main thread.
//
// Observations report through handlers that always run on the main thread, with the values current
// when the handler runs. Each returns a token: releasing every copy of it (or cancelling it) ends
// the observation.
class AudioAVPlayerService {
public:
    using ItemStatusHandler = std::function<void(AudioPlayerItemStatus status, const std::optional<Error>& error)>;
    using TimeControlStatusHandler =
        std::function<void(AudioTimeControlStatus status, const std::optional<std::string>& waitingReason)>;
    // `duration` is the current item's duration, absent when the player has no item.
    using PeriodicTimeHandler = std::function<void(MediaTime time, std::optional<MediaTime> duration)>;

    virtual ~AudioAVPlayerService() = default;

    // With a URL: loads it as the player's new item, replacing any previous one. Without: removes
    // the item, which silences the player.
    virtual void replaceCurrentItem(const std::optional<Url>& url) = 0;
    // Puts the audio session into the playback category, then plays.
    virtual void play() = 0;

    // Observes the status of the item current at registration. The handler runs once during
    // registration, then on every change. Without a current item nothing is observed and the
    // token is empty.
    [[nodiscard]] virtual AnyCancellable observeCurrentItemStatus(ItemStatusHandler handler) = 0;
    // Observes the player's time-control status and waiting reason: once during registration,
    // then on every change.
    [[nodiscard]] virtual AnyCancellable observeTimeControlStatus(TimeControlStatusHandler handler) = 0;
    // Calls `handler` every `interval` on the main queue with the playback time, for as long as
    // the player exists; the observer does not keep the player alive.
    [[nodiscard]] virtual AnyCancellable addPeriodicTimeObserver(MediaTime interval, PeriodicTimeHandler handler) = 0;
};

} // namespace zeruv
