#pragma once

namespace zeruv {

// The identity section's flow as its context sees it: it has no children to route.
class ProfileInfoFlowInterface {
public:
    virtual ~ProfileInfoFlowInterface() = default;
};

} // namespace zeruv
