/*
 * Passes the optional user ID and photo index to the data manager.
 */
#include "profile_detail/actions/page_view_photo_action.h"

namespace zeruv {

void PageViewPhotoAction::operator()(const std::optional<std::string>& userID, int index) const
{
    dataManager()->pageViewPhoto(userID, index);
}

} // namespace zeruv
