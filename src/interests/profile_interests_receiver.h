#pragma once

namespace zeruv {

// What the interests section's view reports to its logic: nothing, the pills are read-only.
class ProfileInterestsReceiver {
public:
    virtual ~ProfileInterestsReceiver() = default;
};

} // namespace zeruv
