#pragma once

#include <memory>

#include "host/domain/share_profile_item_source.h"
#include "section_contract/kit/section_view.h"
#include "sections/share/profile_share_presentable.h"
#include "sections/share/profile_share_view_controllable.h"
#include "sections/share/profile_share_view_state.h"

namespace zeruv {

using ProfileShareView = SectionView<ProfileSharePresentable, ProfileShareViewControllable>;

// Makes the share sheet's view from, in order:
// - the item it shares;
// - the view state to render.
// The sheet offers the platform's share targets less ProfileShareSheet::excludedActivityTypes,
// closes itself when a target is chosen or the sheet is cancelled, and then builds the outcome
// with ProfileShareSheet::outcome and hands it to its receiver.
using ProfileShareViewFactory =
    SectionViewFactory<ProfileShareView, std::shared_ptr<ShareProfileItemSource>, ProfileShareViewState>;

} // namespace zeruv
