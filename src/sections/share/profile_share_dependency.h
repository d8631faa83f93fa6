#pragma once

#include <memory>
#include <optional>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "host/analytics/analytics_service.h"
#include "host/navigation/view_controllable_navigator.h"
#include "section_contract/data/profile_detail_user.h"
#include "sections/share/profile_share_current_user_data_manager.h"
#include "sections/share/profile_share_user_data_manager.h"
#include "sections/share/profile_share_view_factory.h"

namespace zeruv {

// What the share sheet needs from the screen. None of the pointers may be null.
class ProfileShareDependency {
public:
    virtual ~ProfileShareDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<AnalyticsService> analyticsService() const = 0;
    // The profile the screen shows: the current one at once, then every change; absent while none
    // is known.
    [[nodiscard]] virtual AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileShareUserDataManager> profileShareUserDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileShareCurrentUserDataManager>
    profileShareCurrentUserDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const = 0;
    // The thread the sheet and its records live on.
    [[nodiscard]] virtual std::shared_ptr<MainQueue> mainQueue() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory() const = 0;
};

} // namespace zeruv
