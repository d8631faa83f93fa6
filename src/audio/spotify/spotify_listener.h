#pragma once

#include "section_contract/profile_section_listener.h"

namespace zeruv {

// Would be told whether the top-artists slot has artists to show; the slot has none to tell. A
// virtual base, so that one object can listen to several sections and still be one listener.
class SpotifyListener : public virtual ProfileSectionListener {};

} // namespace zeruv
