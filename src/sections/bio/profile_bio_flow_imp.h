#pragma once

#include "section_contract/kit/section_flow.h"

namespace zeruv {

using ProfileBioFlowImp = SectionFlow<ProfileSectionType::bio>;

} // namespace zeruv
