#pragma once

#include <optional>
#include <vector>

#include "foundations/streams/any_publisher.h"
#include "host/domain/interest.h"

namespace zeruv {

// The signed-in user's own interests, as kept on the device.
class CurrentUserProfileInterestsDataManager {
public:
    virtual ~CurrentUserProfileInterestsDataManager() = default;

    // One value, read at the call, then the end: the stored list (possibly empty), or none when
    // nothing readable is stored. Never fails.
    virtual AnyPublisher<std::optional<std::vector<Interest>>> get() = 0;
};

} // namespace zeruv
