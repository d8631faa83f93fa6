#pragma once

#include <memory>
#include <optional>

#include "audio/anthem/profile_anthem_analytics.h"
#include "audio/anthem/profile_anthem_presentable.h"
#include "audio/anthem/profile_anthem_view_controllable.h"
#include "audio/anthem/profile_anthem_view_state.h"
#include "foundations/streams/any_publisher.h"
#include "host/image/image_service.h"
#include "host/style/vov.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// One view of the anthem section in its two roles; both point to the same object.
struct ProfileAnthemView {
    std::shared_ptr<ProfileAnthemPresentable> presentable;
    std::shared_ptr<ProfileAnthemViewControllable> viewControllable;
};

// Makes the anthem section's view; supplied by the host, which chooses the toolkit.
class ProfileAnthemViewFactory {
public:
    virtual ~ProfileAnthemViewFactory() = default;

    // A view for one section:
    // - `imageService`: where the player control fetches the album art;
    // - `vov`, `isDeprecatedDesignSystemCoverageEnabled`: design tokens (flag on) or fixed fonts
    //   and colours (flag off);
    // - `viewState`: what to render; absent until the user's anthem is known. It delivers on the
    //   thread of the host's anthem data manager; a view bound to one thread must move it there.
    //   The playback inside it delivers on the main thread.
    virtual ProfileAnthemView makeView(std::shared_ptr<ProfileAnthemAnalytics> analytics,
                                       std::shared_ptr<ImageService> imageService, std::shared_ptr<const VOV> vov,
                                       bool isDeprecatedDesignSystemCoverageEnabled,
                                       std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                       AnyPublisher<std::optional<ProfileAnthemViewState>> viewState) = 0;
};

} // namespace zeruv
