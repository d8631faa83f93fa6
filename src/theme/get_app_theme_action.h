#pragma once

#include <memory>
#include <optional>

#include "theme/app_theme_data_manager.h"

namespace zeruv {

// The app theme, followed from the moment of the call.
class GetAppThemeAction final {
public:
    explicit GetAppThemeAction(std::shared_ptr<AppThemeDataManager> dataManager);

    AnyPublisher<std::optional<AppTheme>> operator()() const;

private:
    const std::shared_ptr<AppThemeDataManager> dataManager_;
};

} // namespace zeruv
