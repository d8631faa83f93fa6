#pragma once

#include "profile_info/section/profile_info_listener.h"
#include "section_contract/kit/section_builder.h"

namespace zeruv {

// Makes the identity section for one user; it is shown once the user's record has at least one
// attribute line.
using ProfileInfoBuilder = SectionBuilder<ProfileInfoListener>;

} // namespace zeruv
