/*
 * Declares the one-call action that follows a user's identity record through the info data
 * manager.
 */
#pragma once

#include <optional>
#include <string>

#include "section_contract/data/data_manager_action.h"
#include "section_contract/data/profile_detail_info_data_manager.h"

namespace zeruv {

class ObserveUserInfoAction : public DataManagerAction<ProfileDetailInfoDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    // The publisher comes straight from observeInfo.
    AnyPublisher<Result<std::optional<ProfileDetailUserInfo>>> operator()(const std::string& userID) const;
};

} // namespace zeruv
