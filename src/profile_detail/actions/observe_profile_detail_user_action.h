/*
 * A callable action that hands out the profile detail user data manager's publisher of the user,
 * whose values may be empty.
 */
#pragma once

#include <optional>

#include "section_contract/data/data_manager_action.h"
#include "section_contract/data/profile_detail_user_data_manager.h"

namespace zeruv {

class ObserveProfileDetailUserAction : public DataManagerAction<ProfileDetailUserDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    AnyPublisher<std::optional<ProfileDetailUser>> operator()() const;
};

} // namespace zeruv
