#pragma once

#include "interests/profile_interests_listener.h"
#include "section_contract/kit/section_builder.h"

namespace zeruv {

// Makes the interests section; it is shown while it has interests to show.
using ProfileInterestsBuilder = SectionBuilder<ProfileInterestsListener>;

} // namespace zeruv
