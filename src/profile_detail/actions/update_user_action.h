/*
 * A callable action that hands a user ID, which may be absent, and a share link to the profile
 * detail data manager's user update.
 */
#pragma once

#include <optional>
#include <string>

#include "profile_detail/data/profile_detail_data_manager.h"
#include "section_contract/data/data_manager_action.h"

namespace zeruv {

class UpdateUserAction : public DataManagerAction<ProfileDetailDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    void operator()(const std::optional<std::string>& userID, const std::string& shareLink) const;
};

} // namespace zeruv
