#pragma once

#include <memory>

#include "foundations/streams/any_publisher.h"
#include "host/style/vov.h"
#include "sections/bio/profile_bio_analytics.h"
#include "sections/bio/profile_bio_presentable.h"
#include "sections/bio/profile_bio_view_controllable.h"
#include "sections/bio/profile_bio_view_state.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// One view of the bio section in its two roles; both point to the same object.
struct ProfileBioView {
    std::shared_ptr<ProfileBioPresentable> presentable;
    std::shared_ptr<ProfileBioViewControllable> viewControllable;
};

// Makes the bio section's view; supplied by the host, which chooses the toolkit.
class ProfileBioViewFactory {
public:
    virtual ~ProfileBioViewFactory() = default;

    // A view for one section:
    // - `vov`, `isDeprecatedDesignSystemCoverageEnabled`: design tokens (flag on) or a fixed size
    //   and the colours of `themeConfig` (flag off);
    // - `viewState`: what to render. It delivers on the thread of the host's bio data manager; the
    //   view renders on the main thread.
    virtual ProfileBioView makeView(std::shared_ptr<ProfileBioAnalytics> analytics, std::shared_ptr<const VOV> vov,
                                    bool isDeprecatedDesignSystemCoverageEnabled,
                                    std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                    AnyPublisher<ProfileBioViewState> viewState) = 0;
};

} // namespace zeruv
