#pragma once

#include <memory>

#include "sections/bio/profile_bio_receiver.h"

namespace zeruv {

// The bio section's view as its context drives it.
class ProfileBioPresentable {
public:
    virtual ~ProfileBioPresentable() = default;

    // Held weakly: the context owns the view.
    virtual void setReceiver(std::weak_ptr<ProfileBioReceiver> receiver) = 0;
};

} // namespace zeruv
