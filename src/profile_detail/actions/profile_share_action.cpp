/*
 * Returns the data manager's publisher of the share-link result for the user.
 */
#include "profile_detail/actions/profile_share_action.h"

namespace zeruv {

AnyPublisher<Result<CreateShareLinkResponse>> ProfileShareAction::operator()(const std::string& userID) const
{
    return dataManager()->requestShareLink(userID);
}

} // namespace zeruv
