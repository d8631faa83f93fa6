#pragma once

#include "section_contract/profile_section_listener.h"

namespace zeruv {

// Told whether the interests section has interests to show. A virtual base, so that one object
// can listen to several sections and still be one section listener.
class ProfileInterestsListener : public virtual ProfileSectionListener {};

} // namespace zeruv
