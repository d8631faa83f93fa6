#pragma once

namespace zeruv {

// Told when the share sheet has closed, shared or not.
class ProfileShareListener {
public:
    virtual ~ProfileShareListener() = default;

    virtual void profileShareDidFinish() = 0;
};

} // namespace zeruv
