#pragma once

#include "audio/anthem/profile_anthem_listener.h"
#include "section_contract/kit/section_builder.h"

namespace zeruv {

// Makes the anthem section for one user; it is shown once the user's anthem has a named track.
using ProfileAnthemBuilder = SectionBuilder<ProfileAnthemListener>;

} // namespace zeruv
