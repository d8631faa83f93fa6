#pragma once

#include <optional>

#include "profile_detail/data/profile_detail_user_data_manager.h"
#include "section_contract/data/data_manager_action.h"

namespace zeruv {

class ObserveProfileDetailUserAction : public DataManagerAction<ProfileDetailUserDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    AnyPublisher<std::optional<ProfileDetailUser>> operator()() const;
};

} // namespace zeruv
