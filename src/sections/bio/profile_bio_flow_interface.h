#pragma once

namespace zeruv {

// The bio section's flow as its context sees it: it has no children to route.
class ProfileBioFlowInterface {
public:
    virtual ~ProfileBioFlowInterface() = default;
};

} // namespace zeruv
