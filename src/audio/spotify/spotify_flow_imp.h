#pragma once

#include "section_contract/kit/section_flow.h"

namespace zeruv {

using SpotifyFlowInterface = SectionFlowInterface;
using SpotifyFlowImp = SectionFlow<ProfileSectionType::spotify>;

} // namespace zeruv
