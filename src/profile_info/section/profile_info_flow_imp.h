#pragma once

#include "section_contract/kit/section_flow.h"

namespace zeruv {

using ProfileInfoFlowImp = SectionFlow<ProfileSectionType::info>;

} // namespace zeruv
