/*
 * Returns whatever profile, if any, the data manager's getUserSync gives.
 */
#include "section_contract/data/get_profile_detail_user_sync_action.h"

namespace zeruv {

std::optional<ProfileDetailUser> GetProfileDetailUserSyncAction::operator()() const
{
    return dataManager()->getUserSync();
}

} // namespace zeruv
