/*
 * Adds one more subscription on the same status stream to the generic player binding. It turns
 * each status into a playing flag for the anthem view, and both bindings end up in the one
 * returned set.
 */
#include "audio/anthem/anthem_track_stream_binding.h"

#include <utility>

#include "audio/actions/track_stream_player_view_adapter.h"

namespace zeruv {

bool isPreviewPlaying(const AudioPlaybackResult& status)
{
    // A failed result, or any status other than playing, gives false.
    return status && *status == AudioPlaybackStatus::playing;
}

CancellableSet bindAnthemTrackStream(const std::optional<TrackStream>& trackStream,
                                     const std::shared_ptr<AudioTrackPlayerViewable>& player,
                                     std::function<void(bool isPlaying)> onPreviewPlaying)
{
    auto cancellables = TrackStreamPlayerViewAdapter().bind(trackStream, player);
    if (!trackStream) return cancellables;
    trackStream->statusPublisher
        .sink([onPreviewPlaying = std::move(onPreviewPlaying)](const AudioPlaybackResult& status) {
            onPreviewPlaying(isPreviewPlaying(status));
        })
        .store(cancellables);
    return cancellables;
}

} // namespace zeruv
