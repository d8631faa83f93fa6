/*
 * Keeps the last accepted category and an optional injected failure, both guarded by one mutex.
 */
#include "host/audio/in_memory_audio_session.h"

#include <utility>

namespace zeruv {

Result<void> InMemoryAudioSession::setCategory(AudioSessionCategory category)
{
    const std::scoped_lock lock(mutex_);
    // A set failure rejects the change and leaves the previously stored category as it was.
    if (failure_) return std::unexpected(*failure_);
    category_ = category;
    return {};
}

std::optional<AudioSessionCategory> InMemoryAudioSession::category() const
{
    const std::scoped_lock lock(mutex_);
    return category_;
}

void InMemoryAudioSession::setFailure(std::optional<Error> error)
{
    const std::scoped_lock lock(mutex_);
    // Passing nullopt clears the failure, so later changes succeed again.
    failure_ = std::move(error);
}

} // namespace zeruv
