/*
 * Declares what the interests section takes from its host screen: style inputs, the config
 * service, data managers, the profile stream and the view factory. The component forwards each
 * accessor here, and the builder passes the values on to the worker and to the view factory.
 */
#pragma once

#include <memory>
#include <optional>

#include "foundations/streams/any_publisher.h"
#include "host/config/config_protocol.h"
#include "host/style/vov.h"
#include "interests/data/current_user_profile_interests_data_manager.h"
#include "interests/profile_interests_view_factory.h"
#include "section_contract/data/profile_detail_config_data_manager.h"
#include "section_contract/data/profile_detail_user.h"
#include "theme/app_theme_data_manager.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// What the interests section needs from the screen. None of the pointers may be null.
class ProfileInterestsDependency {
public:
    // The virtual destructor lets a host's implementation be destroyed through this interface.
    virtual ~ProfileInterestsDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<const VOV> vov() const = 0;
    // Passed straight to the view factory; it is separate from the flag the worker puts into each
    // view state.
    [[nodiscard]] virtual bool isDeprecatedDesignSystemCoverageEnabled() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const ProfileThemeConfig> themeConfig() const = 0;
    // The worker observes two UI-engine switches through this service.
    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailConfigDataManager> profileDetailConfigDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<CurrentUserProfileInterestsDataManager>
    currentUserProfileInterestsDataManager() const = 0;
    // Wrapped by the builder in a GetAppThemeAction; the theme reaches the view state only on
    // like-notification screens.
    [[nodiscard]] virtual std::shared_ptr<AppThemeDataManager> appThemeDataManager() const = 0;
    // The profile the screen shows; absent while none is known.
    [[nodiscard]] virtual AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const = 0;
    // Called once per build to make the section's view.
    [[nodiscard]] virtual std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const = 0;
};

} // namespace zeruv
