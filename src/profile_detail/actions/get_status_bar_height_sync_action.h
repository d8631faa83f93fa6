/*
 * A callable action that takes no arguments and returns the app service data manager's status bar
 * height as a double.
 */
#pragma once

#include "profile_detail/data/app_service_data_manager.h"
#include "section_contract/data/data_manager_action.h"

namespace zeruv {

class GetStatusBarHeightSyncAction : public DataManagerAction<AppServiceDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    double operator()() const;
};

} // namespace zeruv
