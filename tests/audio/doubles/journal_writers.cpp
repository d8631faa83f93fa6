/*
 * Turns playback statuses, times and currently-playing records into the short journal lines that
 * tests compare.
 */
#include "doubles/journal_writers.h"

#include <sstream>

namespace zeruv::testing {

std::string text(const AudioPlaybackResult& result)
{
    if (!result) return describe(result.error());
    switch (*result) {
    case AudioPlaybackStatus::waiting:
        return "waiting";
    case AudioPlaybackStatus::playing:
        return "playing";
    case AudioPlaybackStatus::paused:
        // Paused falls out of the switch to the shared return below it.
        break;
    }
    return "paused";
}

std::string text(const std::optional<AudioPlaybackTime>& time)
{
    if (!time) return "none";
    std::ostringstream out;
    // For example, 15 of 30 gives "15/30", and an unknown duration gives "15/none".
    out << time->currentTime << "/";
    if (time->duration)
        out << *time->duration;
    else
        out << "none";
    return out.str();
}

AnyCancellable writeRecords(const AnyPublisher<std::optional<AudioCurrentlyPlaying>>& publisher,
                            std::shared_ptr<Journal> journal)
{
    // Captures the journal's shared pointer, so the journal lives as long as the subscription.
    return publisher.sink([journal](const std::optional<AudioCurrentlyPlaying>& record) {
        journal->write("record: " + (record ? record->url.text() : std::string("none")));
    });
}

} // namespace zeruv::testing
