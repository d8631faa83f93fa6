#pragma once

#include "section_contract/kit/presented_flow.h"
#include "sections/share/profile_share_flow.h"

namespace zeruv {

// The share sheet's node.
using ProfileShareFlowImp = PresentedFlow<ProfileShareFlow>;

} // namespace zeruv
