#pragma once

#include "section_contract/profile_section_listener.h"

namespace zeruv {

// Told whether the experiences section has a series to show. A virtual base, so that one object
// can listen to several sections and still be one section listener.
class ProfileExperiencesListener : public virtual ProfileSectionListener {};

} // namespace zeruv
