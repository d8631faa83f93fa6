#pragma once

#include "profile_detail/contract/kit/section_flow.h"

namespace zeruv {

using SpotifyFlowInterface = SectionFlowInterface;
using SpotifyFlowImp = SectionFlow<ProfileSectionType::spotify>;

} // namespace zeruv
