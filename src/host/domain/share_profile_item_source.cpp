/*
 * Builds the share item from the intent service's current response and photo, reading both afresh
 * on each call to item().
 */
#include "host/domain/share_profile_item_source.h"

namespace zeruv {

ShareItem ShareProfileItemSource::item() const
{
    const auto& response = intent_->response();
    return ShareItem{
        .text = response && response->link ? *response->link : std::string{},
        .previewImageURL = intent_->imageURL(previewImageWidth),
    };
}

} // namespace zeruv
