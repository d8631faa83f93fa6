#pragma once

namespace zeruv {

// The tagline card tells the screen nothing; the screen passes itself as it does to every child.
class ProfileTaglineListener {
public:
    virtual ~ProfileTaglineListener() = default;
};

} // namespace zeruv
