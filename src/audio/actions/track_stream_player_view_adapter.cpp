/*
 * Binds a track stream to a player view through two subscriptions kept in one set. The status goes
 * straight to the view's playback state, and the time is first reduced to a progress fraction.
 */
#include "audio/actions/track_stream_player_view_adapter.h"

#include "foundations/streams/map.h"

namespace zeruv {

namespace {

// Not clamped: a time past the reported duration shows as it is.
double progress(const std::optional<AudioPlaybackTime>& time)
{
    // No time, no duration, or a duration not above zero (NaN included, as it fails the
    // comparison) gives 0 instead of dividing. For example, 15 of 30 seconds gives 0.5.
    if (!time || !time->duration || !(*time->duration > 0)) return 0;
    return time->currentTime / *time->duration;
}

} // namespace

CancellableSet TrackStreamPlayerViewAdapter::bind(const std::optional<TrackStream>& trackStream,
                                                  const std::shared_ptr<AudioTrackPlayerViewable>& view) const
{
    CancellableSet cancellables;
    if (!trackStream) return cancellables;
    trackStream->statusPublisher
        .sink(view, [](AudioTrackPlayerViewable& v, const AudioPlaybackResult& state) { v.setPlaybackState(state); })
        .store(cancellables);
    trackStream->timePublisher.map(progress)
        .sink(view, [](AudioTrackPlayerViewable& v, double percentage) { v.setPercentage(percentage); })
        .store(cancellables);
    return cancellables;
}

} // namespace zeruv
