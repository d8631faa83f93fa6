/*
 * Exposes the interests data manager's get() as a callable action that profile sections can run.
 */
#pragma once

#include <optional>
#include <vector>

#include "interests/data/current_user_profile_interests_data_manager.h"
#include "section_contract/data/data_manager_action.h"

namespace zeruv {

class GetCurrentUserProfileInterestsAction : public DataManagerAction<CurrentUserProfileInterestsDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    // Each call starts a fresh read of the store, because the manager reads again on every get().
    AnyPublisher<std::optional<std::vector<Interest>>> operator()() const { return dataManager()->get(); }
};

} // namespace zeruv
