/*
 * Returns the data manager's stream of the optional profile detail user.
 */
#include "profile_detail/actions/observe_profile_detail_user_action.h"

namespace zeruv {

AnyPublisher<std::optional<ProfileDetailUser>> ObserveProfileDetailUserAction::operator()() const
{
    return dataManager()->observeUser();
}

} // namespace zeruv
