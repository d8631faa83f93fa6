#pragma once

#include "profile_detail/contract/kit/section_view.h"
#include "profile_info/section/profile_info_receiver.h"

namespace zeruv {

using ProfileInfoPresentable = SectionPresentable<ProfileInfoReceiver>;

} // namespace zeruv
