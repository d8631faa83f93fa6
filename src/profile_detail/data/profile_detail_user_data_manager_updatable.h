#pragma once

namespace zeruv {

// A profile source the host can push changes into; the screen itself never does.
template <class Update>
class ProfileDetailUserDataManagerUpdatable {
public:
    virtual ~ProfileDetailUserDataManagerUpdatable() = default;

    virtual void update(const Update& update) = 0;
};

} // namespace zeruv
