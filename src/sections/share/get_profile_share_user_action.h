/*
 * A callable that passes a user ID to the data manager and returns its publisher, whose result may
 * fail or hold no user for that ID.
 */
#pragma once

#include <optional>
#include <string>

#include "section_contract/data/data_manager_action.h"
#include "sections/share/profile_share_user_data_manager.h"

namespace zeruv {

class GetProfileShareUserAction : public DataManagerAction<ProfileShareUserDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    AnyPublisher<Result<std::optional<ProfileShareUser>>> operator()(const std::string& userID) const
    {
        return dataManager()->profileShareUser(userID);
    }
};

} // namespace zeruv
