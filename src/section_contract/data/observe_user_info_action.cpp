/*
 * Passes the info request for a user to the data manager, returning its publisher unchanged.
 */
#include "section_contract/data/observe_user_info_action.h"

namespace zeruv {

AnyPublisher<Result<std::optional<ProfileDetailUserInfo>>>
ObserveUserInfoAction::operator()(const std::string& userID) const
{
    return dataManager()->observeInfo(userID);
}

} // namespace zeruv
