/*
 * Changes an item's status and error together, firing statusChanges only when the status really
 * differs.
 */
#include "adapters/gstreamer/playbin_player_item.h"

#include <utility>

namespace zeruv {

void PlaybinPlayerItem::setStatus(AudioPlayerItemStatus status, std::optional<Error> error)
{
    if (status == status_) return;
    status_ = status;
    error_ = std::move(error);
    statusChanges_.send(std::monostate{});
}

} // namespace zeruv
