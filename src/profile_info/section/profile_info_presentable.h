#pragma once

#include "profile_info/section/profile_info_receiver.h"
#include "section_contract/kit/section_view.h"

namespace zeruv {

using ProfileInfoPresentable = SectionPresentable<ProfileInfoReceiver>;

} // namespace zeruv
