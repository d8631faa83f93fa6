#pragma once

#include "section_contract/kit/section_builder.h"
#include "sections/bio/profile_bio_listener.h"

namespace zeruv {

// Makes the bio section for one user; it is shown once the user's bio is known and not empty.
using ProfileBioBuilder = SectionBuilder<ProfileBioListener>;

} // namespace zeruv
