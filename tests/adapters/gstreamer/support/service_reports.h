#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/player/audio_av_player_service.h"

namespace zeruv::testing {

// Everything one player service reported, with the tokens that keep the observations going.
// Like the playback logic, it asks the player to play as soon as the item is ready.
class ServiceReports {
public:
    // Observes `service` (whose item is already set) and ticks every 1/60 s.
    explicit ServiceReports(const std::shared_ptr<AudioAVPlayerService>& service);

    struct Tick {
        double time;
        std::optional<double> duration; // NaN while unknown
    };

    const std::vector<AudioPlayerItemStatus>& itemStatuses() const { return state_->itemStatuses; }
    const std::optional<Error>& lastError() const { return state_->lastError; }
    // "paused", "playing", "waiting: <reason>", without repeats.
    std::vector<std::string> timeControl() const;
    const std::vector<Tick>& ticks() const { return state_->ticks; }

    bool failed() const;
    // Played and then stopped at the end (or anywhere).
    bool playedAndStopped() const;

    AnyCancellable itemStatusToken;
    AnyCancellable timeControlToken;
    AnyCancellable periodicToken;

private:
    struct State {
        std::vector<AudioPlayerItemStatus> itemStatuses;
        std::optional<Error> lastError;
        std::vector<std::string> timeControl;
        std::vector<Tick> ticks;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace zeruv::testing
