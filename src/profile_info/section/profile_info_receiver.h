#pragma once

namespace zeruv {

// What the identity section's view reports to its logic: nothing yet, the section has no controls.
class ProfileInfoReceiver {
public:
    virtual ~ProfileInfoReceiver() = default;
};

} // namespace zeruv
