#pragma once

#include "experiences/profile_experiences_listener.h"
#include "section_contract/kit/section_builder.h"

namespace zeruv {

// Makes the experiences section; it is shown while it has a series with episodes to show.
using ProfileExperiencesBuilder = SectionBuilder<ProfileExperiencesListener>;

} // namespace zeruv
