#pragma once

#include "profile_detail/contract/data/data_manager_action.h"
#include "profile_detail/data/app_service_data_manager.h"

namespace zeruv {

class GetStatusBarHeightSyncAction : public DataManagerAction<AppServiceDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    double operator()() const;
};

} // namespace zeruv
