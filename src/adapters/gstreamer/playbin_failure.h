#pragma once

#include <optional>

#include "adapters/gstreamer/playbin_event.h"
#include "audio/player/audio_player_item_error.h"

namespace zeruv {

// The item error for a pipeline failure, given the HTTP status the server answered (if the item
// came over HTTP) and whether the item came over the network. A bare "data flow stopped" from a
// network source means the transfer broke off; locally it means the data could not be played.
AudioPlayerItemError itemError(const PlaybinEvent::Failure& failure, std::optional<int> httpStatus, bool overNetwork);

} // namespace zeruv
