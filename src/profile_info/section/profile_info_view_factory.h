#pragma once

#include <memory>

#include "foundations/streams/any_publisher.h"
#include "host/style/vov.h"
#include "profile_info/section/profile_info_analytics.h"
#include "profile_info/section/profile_info_presentable.h"
#include "profile_info/section/profile_info_view_controllable.h"
#include "profile_info/section/profile_info_view_state.h"
#include "section_contract/kit/section_view.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

using ProfileInfoView = SectionView<ProfileInfoPresentable, ProfileInfoViewControllable>;

// Makes the identity section's view from, in order:
// - the section's analytics;
// - `vov` and `isDeprecatedDesignSystemCoverageEnabled`: design tokens (flag on) or fixed fonts and
//   the colours of the theme (flag off);
// - the theme;
// - the view states to render. They arrive on the thread of the host's info data manager; a view
//   bound to one thread must move them there.
using ProfileInfoViewFactory =
    SectionViewFactory<ProfileInfoView, std::shared_ptr<ProfileInfoAnalytics>, std::shared_ptr<const VOV>, bool,
                       std::shared_ptr<const ProfileThemeConfig>, AnyPublisher<ProfileInfoViewState>>;

} // namespace zeruv
