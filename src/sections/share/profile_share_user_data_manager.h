#pragma once

#include <optional>
#include <string>

#include "foundations/streams/any_publisher.h"
#include "host/result.h"
#include "sections/share/profile_share_user.h"

namespace zeruv {

// The host's records of the profiles the viewer may share.
class ProfileShareUserDataManager {
public:
    virtual ~ProfileShareUserDataManager() = default;

    // The record of the user `userID`: none while the host has none, then each change, or why it
    // cannot be had. May deliver on any thread.
    virtual AnyPublisher<Result<std::optional<ProfileShareUser>>> profileShareUser(const std::string& userID) = 0;
};

} // namespace zeruv
