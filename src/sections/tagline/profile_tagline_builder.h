#pragma once

#include <memory>

#include "sections/tagline/profile_tagline_flow.h"
#include "sections/tagline/profile_tagline_listener.h"

namespace zeruv {

// Makes the tagline card. The card never keeps `listener` alive.
class ProfileTaglineBuilder {
public:
    virtual ~ProfileTaglineBuilder() = default;

    virtual std::shared_ptr<ProfileTaglineFlow> build(std::weak_ptr<ProfileTaglineListener> listener) = 0;
};

} // namespace zeruv
