/*
 * A callable action that asks the profile detail data manager for a share link to a user and
 * returns the publisher of its result.
 */
#pragma once

#include <string>

#include "profile_detail/data/profile_detail_data_manager.h"
#include "section_contract/data/data_manager_action.h"

namespace zeruv {

class ProfileShareAction : public DataManagerAction<ProfileDetailDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    AnyPublisher<Result<CreateShareLinkResponse>> operator()(const std::string& userID) const;
};

} // namespace zeruv
