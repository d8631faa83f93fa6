#pragma once

#include "section_contract/profile_section_listener.h"

namespace zeruv {

// Told whether the identity section has attribute lines to show. A virtual base, so that one
// object can listen to several sections and still be one section listener.
class ProfileInfoListener : public virtual ProfileSectionListener {};

} // namespace zeruv
