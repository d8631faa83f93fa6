/*
 * Declares the one-call action that follows a user's anthem through the anthem data manager.
 */
#pragma once

#include <optional>
#include <string>

#include "section_contract/data/data_manager_action.h"
#include "section_contract/data/profile_detail_anthem_data_manager.h"

namespace zeruv {

class ObserveUserAnthemAction : public DataManagerAction<ProfileDetailAnthemDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    // The publisher comes straight from observeAnthem.
    AnyPublisher<Result<std::optional<ProfileDetailAnthem>>> operator()(const std::string& userID) const;
};

} // namespace zeruv
