/*
 * Passes the anthem request for a user to the data manager, returning its publisher unchanged.
 */
#include "section_contract/data/observe_user_anthem_action.h"

namespace zeruv {

AnyPublisher<Result<std::optional<ProfileDetailAnthem>>>
ObserveUserAnthemAction::operator()(const std::string& userID) const
{
    return dataManager()->observeAnthem(userID);
}

} // namespace zeruv
