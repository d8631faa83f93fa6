#pragma once

#include "audio/anthem/profile_anthem_receiver.h"
#include "section_contract/kit/section_view.h"

namespace zeruv {

using ProfileAnthemPresentable = SectionPresentable<ProfileAnthemReceiver>;

} // namespace zeruv
