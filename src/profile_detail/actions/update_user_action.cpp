/*
 * Passes the optional user ID and the share link to the data manager.
 */
#include "profile_detail/actions/update_user_action.h"

namespace zeruv {

void UpdateUserAction::operator()(const std::optional<std::string>& userID, const std::string& shareLink) const
{
    dataManager()->updateUser(userID, shareLink);
}

} // namespace zeruv
