#pragma once

#include <optional>

#include "foundations/streams/any_publisher.h"
#include "section_contract/data/profile_detail_user.h"

namespace zeruv {

// The host's source of the profile to show.
class ProfileDetailUserDataManager {
public:
    virtual ~ProfileDetailUserDataManager() = default;

    // The current profile, then every change; absent while none is known.
    virtual AnyPublisher<std::optional<ProfileDetailUser>> observeUser() = 0;
    virtual std::optional<ProfileDetailUser> getUserSync() = 0;
};

} // namespace zeruv
