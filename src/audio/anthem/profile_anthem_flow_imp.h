#pragma once

#include "section_contract/kit/section_flow.h"

namespace zeruv {

using ProfileAnthemFlowImp = SectionFlow<ProfileSectionType::anthem>;

} // namespace zeruv
