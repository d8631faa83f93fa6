#pragma once

#include <optional>
#include <string>

#include "foundations/streams/any_publisher.h"
#include "host/result.h"

namespace zeruv {

class ProfileDetailBioDataManager {
public:
    virtual ~ProfileDetailBioDataManager() = default;

    // The user's bio as it is known and changes, absent when the user has none, or a failure.
    virtual AnyPublisher<Result<std::optional<std::string>>> observeBio(const std::string& userID) = 0;
};

} // namespace zeruv
