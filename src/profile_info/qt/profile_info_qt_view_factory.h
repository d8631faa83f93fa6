#pragma once

#include "profile_info/section/profile_info_view_factory.h"

namespace zeruv {

// Makes the identity section's Qt view controller. Call it on the main thread.
class ProfileInfoQtViewFactory final : public ProfileInfoViewFactory {
public:
    ProfileInfoView makeView(std::shared_ptr<ProfileInfoAnalytics> analytics, std::shared_ptr<const VOV> vov,
                             bool isDeprecatedDesignSystemCoverageEnabled,
                             std::shared_ptr<const ProfileThemeConfig> themeConfig,
                             AnyPublisher<ProfileInfoViewState> viewState) override;
};

} // namespace zeruv
