#pragma once

namespace zeruv {

// The anthem section's flow as its context sees it: it has no children to route.
class ProfileAnthemFlowInterface {
public:
    virtual ~ProfileAnthemFlowInterface() = default;
};

} // namespace zeruv
