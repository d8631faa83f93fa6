#pragma once

#include "section_contract/kit/section_flow.h"

namespace zeruv {

using ProfileExperiencesFlowImp = SectionFlow<ProfileSectionType::experiences>;

} // namespace zeruv
