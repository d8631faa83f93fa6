#pragma once

namespace zeruv {

// What the bio section's view reports to its logic: nothing yet, the section has no controls.
class ProfileBioReceiver {
public:
    virtual ~ProfileBioReceiver() = default;
};

} // namespace zeruv
