#pragma once

#include "sections/bio/profile_bio_view_factory.h"

namespace zeruv {

// Makes the bio section's Qt view controller. Call it on the main thread.
class ProfileBioQtViewFactory final : public ProfileBioViewFactory {
public:
    ProfileBioView makeView(std::shared_ptr<ProfileBioAnalytics> analytics, std::shared_ptr<const VOV> vov,
                            bool isDeprecatedDesignSystemCoverageEnabled,
                            std::shared_ptr<const ProfileThemeConfig> themeConfig,
                            AnyPublisher<ProfileBioViewState> viewState) override;
};

} // namespace zeruv
