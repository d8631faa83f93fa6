#pragma once

#include "section_contract/data/profile_detail_track.h"

namespace zeruv {

// The song a user picked for their profile.
struct ProfileDetailAnthem {
    ProfileDetailTrack track;

    bool operator==(const ProfileDetailAnthem&) const = default;
};

} // namespace zeruv
