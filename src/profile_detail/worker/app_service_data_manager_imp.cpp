/*
 * Answers the status bar height synchronously by reading the shared app service's current status
 * bar frame.
 */
#include "profile_detail/worker/app_service_data_manager_imp.h"

#include <utility>

namespace zeruv {

AppServiceDataManagerImp::AppServiceDataManagerImp(std::shared_ptr<AppService> appService)
    : appService_(std::move(appService))
{}

double AppServiceDataManagerImp::getStatusBarHeightSync()
{
    return appService_->statusBarFrame().height;
}

} // namespace zeruv
