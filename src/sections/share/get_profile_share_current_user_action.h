/*
 * A callable that returns the data manager's publisher of the current user for the share sheet,
 * taking no input and transforming nothing.
 */
#pragma once

#include "section_contract/data/data_manager_action.h"
#include "sections/share/profile_share_current_user_data_manager.h"

namespace zeruv {

class GetProfileShareCurrentUserAction : public DataManagerAction<ProfileShareCurrentUserDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    AnyPublisher<ProfileShareCurrentUser> operator()() const { return dataManager()->profileShareCurrentUser(); }
};

} // namespace zeruv
