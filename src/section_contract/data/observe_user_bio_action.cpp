/*
 * Passes the bio request for a user to the data manager unchanged.
 */
#include "section_contract/data/observe_user_bio_action.h"

namespace zeruv {

AnyPublisher<Result<std::optional<std::string>>> ObserveUserBioAction::operator()(const std::string& userID) const
{
    return dataManager()->observeBio(userID);
}

} // namespace zeruv
