#pragma once

#include <memory>
#include <string>

#include "audio/anthem/profile_anthem_listener.h"
#include "profile_detail/sections/profile_section_builder.h"

namespace zeruv {

// Makes the anthem section for one user.
class ProfileAnthemBuilder {
public:
    virtual ~ProfileAnthemBuilder() = default;

    // The section, not yet started, and its initial loaded flag (always true: it is shown at once
    // and withdraws itself when the user has no song to show). `listener` is held weakly and may be
    // empty.
    virtual ProfileSectionBuildResult build(std::weak_ptr<ProfileAnthemListener> listener,
                                            const std::string& userID) = 0;
};

} // namespace zeruv
