#pragma once

#include <memory>

#include "profile_info/section/profile_info_receiver.h"

namespace zeruv {

// The identity section's view as its context drives it.
class ProfileInfoPresentable {
public:
    virtual ~ProfileInfoPresentable() = default;

    // Held weakly: the context owns the view.
    virtual void setReceiver(std::weak_ptr<ProfileInfoReceiver> receiver) = 0;
};

} // namespace zeruv
