/*
 * Declares the one-call action that reads the screen's configuration synchronously from its config
 * data manager.
 */
#pragma once

#include "section_contract/data/data_manager_action.h"
#include "section_contract/data/profile_detail_config_data_manager.h"

namespace zeruv {

class GetProfileDetailConfigSyncAction : public DataManagerAction<ProfileDetailConfigDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    ProfileDetailConfig operator()() const;
};

} // namespace zeruv
