#pragma once

#include <memory>

#include "audio/anthem/profile_anthem_receiver.h"

namespace zeruv {

// The anthem section's view as its context drives it.
class ProfileAnthemPresentable {
public:
    virtual ~ProfileAnthemPresentable() = default;

    // Held weakly: the context owns the view.
    virtual void setReceiver(std::weak_ptr<ProfileAnthemReceiver> receiver) = 0;
};

} // namespace zeruv
