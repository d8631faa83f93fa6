#pragma once

#include <optional>

#include "profile_info/attributes/profile_info_attribute.h"
#include "section_contract/data/profile_detail_user_info.h"

namespace zeruv {

// Makes one kind of line from a profile's info record, when the record has what the line shows.
class ProfileInfoAttributeFactory {
public:
    virtual ~ProfileInfoAttributeFactory() = default;

    virtual std::optional<ProfileInfoAttribute>
    makeAttribute(const std::optional<ProfileDetailUserInfo>& info) const = 0;
};

} // namespace zeruv
