#pragma once

#include "section_contract/profile_section_listener.h"

namespace zeruv {

// Told whether the anthem section has a song to show. A virtual base, so that one object can
// listen to several sections and still be one section listener.
class ProfileAnthemListener : public virtual ProfileSectionListener {};

} // namespace zeruv
