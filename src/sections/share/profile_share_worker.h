#pragma once

#include "sections/share/profile_share_outcome.h"

namespace zeruv {

// Keeps the records a share's event describes, and reports the share.
class ProfileShareWorker {
public:
    virtual ~ProfileShareWorker() = default;

    virtual void trackShare(const ProfileShareOutcome& outcome) = 0;
};

} // namespace zeruv
