#pragma once

#include <memory>

#include "host/app_service.h"
#include "profile_detail/data/app_service_data_manager.h"

namespace zeruv {

class AppServiceDataManagerImp final : public AppServiceDataManager {
public:
    explicit AppServiceDataManagerImp(std::shared_ptr<AppService> appService);

    // The height of the status bar's frame.
    double getStatusBarHeightSync() override;

private:
    const std::shared_ptr<AppService> appService_;
};

} // namespace zeruv
