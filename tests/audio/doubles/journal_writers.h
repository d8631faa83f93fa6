#pragma once

#include <memory>
#include <optional>
#include <string>

#include "audio/playback/audio_currently_playing.h"
#include "doubles/journal.h"

namespace zeruv::testing {

// "waiting", "playing", "paused", or the error's description.
std::string text(const AudioPlaybackResult& result);
// "none", or "<current>/<duration or none>".
std::string text(const std::optional<AudioPlaybackTime>& time);

// Writes every value of `publisher` as "<prefix>: <text>", and "<prefix>: finished" at its end.
template <class T>
[[nodiscard]] AnyCancellable writeAll(const AnyPublisher<T>& publisher, std::shared_ptr<Journal> journal,
                                      std::string prefix)
{
    return publisher.sink([journal, prefix](const T& value) { journal->write(prefix + ": " + text(value)); },
                          [journal, prefix] { journal->write(prefix + ": finished"); });
}

// Writes each published record as "record: <url>" or "record: none".
[[nodiscard]] AnyCancellable writeRecords(const AnyPublisher<std::optional<AudioCurrentlyPlaying>>& publisher,
                                          std::shared_ptr<Journal> journal);

} // namespace zeruv::testing
