/*
 * Passes the configuration request to the data manager and returns its publisher unchanged.
 */
#include "section_contract/data/get_profile_detail_config_action.h"

namespace zeruv {

AnyPublisher<ProfileDetailConfig> GetProfileDetailConfigAction::operator()() const
{
    return dataManager()->getConfig();
}

} // namespace zeruv
