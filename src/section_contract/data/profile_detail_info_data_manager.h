#pragma once

#include <optional>
#include <string>

#include "foundations/streams/any_publisher.h"
#include "host/result.h"
#include "section_contract/data/profile_detail_user_info.h"

namespace zeruv {

class ProfileDetailInfoDataManager {
public:
    virtual ~ProfileDetailInfoDataManager() = default;

    // The user's identity record as it is known and changes, absent when the user has none, or a failure.
    virtual AnyPublisher<Result<std::optional<ProfileDetailUserInfo>>> observeInfo(const std::string& userID) = 0;
};

} // namespace zeruv
