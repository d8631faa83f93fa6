#pragma once

#include "sections/share/profile_share_outcome.h"

namespace zeruv {

// What the share sheet reports to its logic: that it has closed, once.
class ProfileShareReceiver {
public:
    virtual ~ProfileShareReceiver() = default;

    virtual void didFinishSharing(const ProfileShareOutcome& outcome) = 0;
};

} // namespace zeruv
