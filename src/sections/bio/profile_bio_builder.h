#pragma once

#include <memory>
#include <string>

#include "profile_detail/sections/profile_section_builder.h"
#include "sections/bio/profile_bio_listener.h"

namespace zeruv {

// Makes the bio section for one user.
class ProfileBioBuilder {
public:
    virtual ~ProfileBioBuilder() = default;

    // The section, not yet started, and its initial loaded flag (always true: it is shown at once
    // and withdraws itself when the user has no bio). `listener` is held weakly and may be empty.
    virtual ProfileSectionBuildResult build(std::weak_ptr<ProfileBioListener> listener, const std::string& userID) = 0;
};

} // namespace zeruv
