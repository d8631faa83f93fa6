#pragma once

#include "section_contract/kit/section_view.h"
#include "sections/tagline/profile_tagline_receiver.h"

namespace zeruv {

using ProfileTaglinePresentable = SectionPresentable<ProfileTaglineReceiver>;

} // namespace zeruv
