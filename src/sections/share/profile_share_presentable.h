#pragma once

#include "section_contract/kit/section_view.h"
#include "sections/share/profile_share_receiver.h"

namespace zeruv {

using ProfileSharePresentable = SectionPresentable<ProfileShareReceiver>;

} // namespace zeruv
