#pragma once

#include <memory>

#include "foundations/streams/any_publisher.h"
#include "host/image/image_service.h"
#include "section_contract/kit/section_view.h"
#include "sections/tagline/profile_tagline_presentable.h"
#include "sections/tagline/profile_tagline_view_controllable.h"
#include "sections/tagline/profile_tagline_view_state.h"

namespace zeruv {

using ProfileTaglineView = SectionView<ProfileTaglinePresentable, ProfileTaglineViewControllable>;

// Makes the tagline card's view from, in order:
// - the service that fetches the card's image;
// - the view states to render. They arrive on the threads of the profile and of the configuration
//   service; the view renders on the main thread.
using ProfileTaglineViewFactory =
    SectionViewFactory<ProfileTaglineView, std::shared_ptr<ImageService>, AnyPublisher<ProfileTaglineViewState>>;

} // namespace zeruv
