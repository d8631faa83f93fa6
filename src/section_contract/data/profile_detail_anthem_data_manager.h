#pragma once

#include <optional>
#include <string>

#include "foundations/streams/any_publisher.h"
#include "host/result.h"
#include "section_contract/data/profile_detail_anthem.h"

namespace zeruv {

class ProfileDetailAnthemDataManager {
public:
    virtual ~ProfileDetailAnthemDataManager() = default;

    // The user's anthem as it is known and changes, absent when the user has none, or a failure.
    virtual AnyPublisher<Result<std::optional<ProfileDetailAnthem>>> observeAnthem(const std::string& userID) = 0;
};

} // namespace zeruv
