#pragma once

#include "section_contract/kit/section_flow.h"

namespace zeruv {

using ProfileInterestsFlowImp = SectionFlow<ProfileSectionType::interests>;

} // namespace zeruv
