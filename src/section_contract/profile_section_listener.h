#pragma once

#include "section_contract/profile_section_type.h"

namespace zeruv {

// Told by a section whenever it knows whether it has content to show. May be called on any thread.
class ProfileSectionListener {
public:
    virtual ~ProfileSectionListener() = default;

    virtual void didUpdateSectionVisibility(ProfileSectionType type, bool isLoaded) = 0;
};

} // namespace zeruv
