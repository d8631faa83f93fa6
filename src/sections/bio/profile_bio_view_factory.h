#pragma once

#include <memory>

#include "foundations/streams/any_publisher.h"
#include "host/style/vov.h"
#include "section_contract/kit/section_view.h"
#include "sections/bio/profile_bio_analytics.h"
#include "sections/bio/profile_bio_presentable.h"
#include "sections/bio/profile_bio_view_controllable.h"
#include "sections/bio/profile_bio_view_state.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

using ProfileBioView = SectionView<ProfileBioPresentable, ProfileBioViewControllable>;

// Makes the bio section's view from, in order:
// - the section's analytics;
// - `vov` and `isDeprecatedDesignSystemCoverageEnabled`: design tokens (flag on) or a fixed size
//   and the colours of the theme (flag off);
// - the theme;
// - the view states to render. They arrive on the thread of the host's bio data manager; the view
//   renders on the main thread.
using ProfileBioViewFactory =
    SectionViewFactory<ProfileBioView, std::shared_ptr<ProfileBioAnalytics>, std::shared_ptr<const VOV>, bool,
                       std::shared_ptr<const ProfileThemeConfig>, AnyPublisher<ProfileBioViewState>>;

} // namespace zeruv
