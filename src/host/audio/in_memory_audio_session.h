#pragma once

#include <mutex>
#include <optional>

#include "host/audio/audio_session.h"

namespace zeruv {

// An audio session that only remembers its category: the desktop has no such concept, and tests
// need to see what was asked and to make the change fail. Safe from any thread.
class InMemoryAudioSession final : public AudioSession {
public:
    Result<void> setCategory(AudioSessionCategory category) override;

    // The category of the last successful change, if any.
    std::optional<AudioSessionCategory> category() const;
    // Every later change fails with `error` (or succeeds again when it is absent).
    void setFailure(std::optional<Error> error);

private:
    mutable std::mutex mutex_;
    std::optional<AudioSessionCategory> category_;
    std::optional<Error> failure_;
};

} // namespace zeruv
