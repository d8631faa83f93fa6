/*
 * Calling the action hands back whatever publisher the data manager's get() makes at that moment.
 */
#include "theme/get_app_theme_action.h"

#include <utility>

namespace zeruv {

GetAppThemeAction::GetAppThemeAction(std::shared_ptr<AppThemeDataManager> dataManager)
    : dataManager_(std::move(dataManager))
{}

AnyPublisher<std::optional<AppTheme>> GetAppThemeAction::operator()() const
{
    return dataManager_->get();
}

} // namespace zeruv
