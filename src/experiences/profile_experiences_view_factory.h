#pragma once

#include <memory>

#include "experiences/profile_experiences_analytics.h"
#include "experiences/profile_experiences_presentable.h"
#include "experiences/profile_experiences_view_controllable.h"
#include "experiences/profile_experiences_view_state.h"
#include "foundations/streams/any_publisher.h"
#include "host/image/image_service.h"
#include "host/localization/localizer.h"
#include "host/style/vov.h"
#include "section_contract/kit/section_view.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

using ProfileExperiencesView = SectionView<ProfileExperiencesPresentable, ProfileExperiencesViewControllable>;

// Makes the experiences section's view from, in order:
// - the section's analytics;
// - the image service the episode cards load their pictures with;
// - `vov` and `isDeprecatedDesignSystemCoverageEnabled`, the style object and the screen's
//   design-system flag;
// - the theme;
// - the localizer of the episode number's text;
// - the view states to render, on any thread; the view renders on the main thread and ignores a
//   state equal to the one it shows.
using ProfileExperiencesViewFactory =
    SectionViewFactory<ProfileExperiencesView, std::shared_ptr<ProfileExperiencesAnalytics>,
                       std::shared_ptr<ImageService>, std::shared_ptr<const VOV>, bool,
                       std::shared_ptr<const ProfileThemeConfig>, std::shared_ptr<const Localizer>,
                       AnyPublisher<ProfileExperiencesViewState>>;

} // namespace zeruv
