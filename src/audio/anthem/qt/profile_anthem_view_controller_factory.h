#pragma once

#include "audio/anthem/profile_anthem_view_factory.h"

namespace zeruv {

// Makes the anthem section's view as a ProfileAnthemViewController. Used on the main thread.
class ProfileAnthemViewControllerFactory final : public ProfileAnthemViewFactory {
public:
    ProfileAnthemView makeView(std::shared_ptr<ProfileAnthemAnalytics> analytics,
                               std::shared_ptr<ImageService> imageService, std::shared_ptr<const VOV> vov,
                               bool isDeprecatedDesignSystemCoverageEnabled,
                               std::shared_ptr<const ProfileThemeConfig> themeConfig,
                               AnyPublisher<std::optional<ProfileAnthemViewState>> viewState) override;
};

} // namespace zeruv
