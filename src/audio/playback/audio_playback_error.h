#pragma once

#include <optional>
#include <string>
#include <variant>

#include "host/error.h"

namespace zeruv {

// Why a playback session cannot play.
struct AudioPlaybackError {
    // The item could not be loaded, or reported a status that cannot be used.
    struct FailedToLoadTrack {
        std::optional<Error> error{};
        bool operator==(const FailedToLoadTrack&) const = default;
    };
    // The player waits for a reason playback logic does not recognise.
    struct WaitingWithUnknownReason {
        std::optional<std::string> reason{};
        bool operator==(const WaitingWithUnknownReason&) const = default;
    };
    // Playback broke off. Reserved for consumers: playback logic itself never reports it.
    struct PlaybackError {
        std::optional<Error> error{};
        bool operator==(const PlaybackError&) const = default;
    };
    // The player waits and gives no reason.
    struct WaitingWithoutReason {
        bool operator==(const WaitingWithoutReason&) const = default;
    };

    std::variant<FailedToLoadTrack, WaitingWithUnknownReason, PlaybackError, WaitingWithoutReason> value;

    bool operator==(const AudioPlaybackError&) const = default;
};

std::string describe(const AudioPlaybackError& error);

} // namespace zeruv
