#pragma once

#include "section_contract/profile_section_listener.h"

namespace zeruv {

// Told whether the bio section has a bio to show. A virtual base, so that one object can listen
// to several sections and still be one section listener.
class ProfileBioListener : public virtual ProfileSectionListener {};

} // namespace zeruv
