#pragma once

#include "foundations/streams/any_publisher.h"
#include "sections/share/profile_share_current_user.h"

namespace zeruv {

// The host's record of the viewer, for the share's analytics.
class ProfileShareCurrentUserDataManager {
public:
    virtual ~ProfileShareCurrentUserDataManager() = default;

    // The viewer's record as the host knows it, then each change. May deliver on any thread.
    virtual AnyPublisher<ProfileShareCurrentUser> profileShareCurrentUser() = 0;
};

} // namespace zeruv
