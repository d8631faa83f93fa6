#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "audio/actions/audio_track_player_viewable.h"
#include "audio/actions/track_stream.h"
#include "audio/playback/audio_playback_status.h"
#include "foundations/streams/any_cancellable.h"

namespace zeruv {

// Whether a view of the anthem section offers the full track: only while the preview plays, not
// while it loads, pauses or fails.
bool isPreviewPlaying(const AudioPlaybackResult& status);

// What a view of the anthem section does with each stream of its preview: the player follows the
// stream (state and progress, see TrackStreamPlayerViewAdapter) and `onPreviewPlaying` hears, for
// every status, whether the preview plays. No stream: no bindings, and nothing is touched. The
// player is held weakly; `onPreviewPlaying` must hold its own owner weakly. The bindings last as
// long as the returned subscriptions.
[[nodiscard]] CancellableSet bindAnthemTrackStream(const std::optional<TrackStream>& trackStream,
                                                   const std::shared_ptr<AudioTrackPlayerViewable>& player,
                                                   std::function<void(bool isPlaying)> onPreviewPlaying);

} // namespace zeruv
