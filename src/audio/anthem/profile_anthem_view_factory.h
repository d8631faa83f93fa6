#pragma once

#include <memory>
#include <optional>

#include "audio/anthem/profile_anthem_presentable.h"
#include "audio/anthem/profile_anthem_view_controllable.h"
#include "audio/anthem/profile_anthem_view_state.h"
#include "foundations/streams/any_publisher.h"
#include "host/image/image_service.h"
#include "host/style/vov.h"
#include "section_contract/kit/section_view.h"

namespace zeruv {

using ProfileAnthemView = SectionView<ProfileAnthemPresentable, ProfileAnthemViewControllable>;

// Makes the anthem section's view from, in order:
// - the image service the player control fetches the album art with;
// - `vov` and `isDeprecatedDesignSystemCoverageEnabled`: design tokens (flag on) or fixed fonts
//   and colours (flag off);
// - the view states to render, absent until the user's anthem is known. They arrive on the thread
//   of the host's anthem data manager; a view bound to one thread must move them there. The
//   playback inside them delivers on the main thread.
// The section sends no analytics of its own and its colours do not come from the theme, so the
// view is handed neither.
using ProfileAnthemViewFactory =
    SectionViewFactory<ProfileAnthemView, std::shared_ptr<ImageService>, std::shared_ptr<const VOV>, bool,
                       AnyPublisher<std::optional<ProfileAnthemViewState>>>;

} // namespace zeruv
