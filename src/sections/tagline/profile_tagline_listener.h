#pragma once

namespace zeruv {

// The tagline card tells the screen nothing; the screen passes itself so the card knows its parent.
class ProfileTaglineListener {
public:
    virtual ~ProfileTaglineListener() = default;
};

} // namespace zeruv
