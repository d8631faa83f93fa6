/*
 * Declares the one-call action that follows a user's bio through the bio data manager.
 */
#pragma once

#include <optional>
#include <string>

#include "section_contract/data/data_manager_action.h"
#include "section_contract/data/profile_detail_bio_data_manager.h"

namespace zeruv {

class ObserveUserBioAction : public DataManagerAction<ProfileDetailBioDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    // The publisher comes straight from observeBio.
    AnyPublisher<Result<std::optional<std::string>>> operator()(const std::string& userID) const;
};

} // namespace zeruv
