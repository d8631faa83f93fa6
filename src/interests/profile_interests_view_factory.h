#pragma once

#include <memory>

#include "foundations/streams/any_publisher.h"
#include "host/style/vov.h"
#include "interests/profile_interests_analytics.h"
#include "interests/profile_interests_presentable.h"
#include "interests/profile_interests_view_controllable.h"
#include "interests/profile_interests_view_state.h"
#include "section_contract/kit/section_view.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

using ProfileInterestsView = SectionView<ProfileInterestsPresentable, ProfileInterestsViewControllable>;

// Makes the interests section's view from, in order:
// - the section's analytics;
// - `vov`, the style object whose tokens the pill grid uses while the view state's flag is on;
// - `isDeprecatedDesignSystemCoverageEnabled`, the screen's design-system flag;
// - the theme;
// - the view states to render, on any thread; the view renders on the main thread and ignores a
//   state equal to the one it shows.
using ProfileInterestsViewFactory =
    SectionViewFactory<ProfileInterestsView, std::shared_ptr<ProfileInterestsAnalytics>, std::shared_ptr<const VOV>,
                       bool, std::shared_ptr<const ProfileThemeConfig>, AnyPublisher<ProfileInterestsViewState>>;

} // namespace zeruv
