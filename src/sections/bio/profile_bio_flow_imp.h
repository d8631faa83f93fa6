#pragma once

#include "profile_detail/contract/kit/section_flow.h"

namespace zeruv {

using ProfileBioFlowInterface = SectionFlowInterface;
using ProfileBioFlowImp = SectionFlow<ProfileSectionType::bio>;

} // namespace zeruv
