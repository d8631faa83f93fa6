#pragma once

#include <optional>
#include <variant>

#include "audio/player/audio_player_item_status.h"
#include "foundations/streams/passthrough_subject.h"
#include "host/error.h"
#include "host/url.h"

namespace zeruv {

// One URL loaded into a player: its status and, once failed, why. Touched on the main thread.
class PlaybinPlayerItem {
public:
    explicit PlaybinPlayerItem(Url url) : url_(std::move(url)) {}

    const Url& url() const { return url_; }
    AudioPlayerItemStatus status() const { return status_; }
    const std::optional<Error>& error() const { return error_; }

    // Fires after every change of the status.
    AnyPublisher<std::monostate> statusChanges() const { return statusChanges_; }
    void setStatus(AudioPlayerItemStatus status, std::optional<Error> error = std::nullopt);

private:
    Url url_;
    AudioPlayerItemStatus status_ = AudioPlayerItemStatus::unknown;
    std::optional<Error> error_;
    PassthroughSubject<std::monostate> statusChanges_;
};

} // namespace zeruv
