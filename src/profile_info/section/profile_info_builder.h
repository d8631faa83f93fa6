#pragma once

#include <memory>
#include <string>

#include "profile_detail/sections/profile_section_builder.h"
#include "profile_info/section/profile_info_listener.h"

namespace zeruv {

// Makes the identity section for one user.
class ProfileInfoBuilder {
public:
    virtual ~ProfileInfoBuilder() = default;

    // The section, not yet started, and its initial loaded flag (always true: it is shown at once
    // and withdraws itself if the user has no attribute lines). `listener` is held weakly and may
    // be empty.
    virtual ProfileSectionBuildResult build(std::weak_ptr<ProfileInfoListener> listener, const std::string& userID) = 0;
};

} // namespace zeruv
