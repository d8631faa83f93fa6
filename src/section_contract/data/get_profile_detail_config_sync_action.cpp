/*
 * Reads the configuration synchronously from the data manager and returns it as is.
 */
#include "section_contract/data/get_profile_detail_config_sync_action.h"

namespace zeruv {

ProfileDetailConfig GetProfileDetailConfigSyncAction::operator()() const
{
    return dataManager()->getConfigSync();
}

} // namespace zeruv
