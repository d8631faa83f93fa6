#pragma once

#include <optional>
#include <string>

#include "profile_info/attributes/profile_info_attribute_factory.h"

namespace zeruv {

// A line showing one text of the record unchanged, when that text has more than white space.
class TextProfileInfoAttributeFactory : public ProfileInfoAttributeFactory {
public:
    std::optional<ProfileInfoAttribute> makeAttribute(const std::optional<ProfileDetailUserInfo>& info) const final;

protected:
    TextProfileInfoAttributeFactory(ProfileInfoIconType iconType,
                                    std::optional<std::string> ProfileDetailUserInfo::*field);

private:
    const ProfileInfoIconType iconType_;
    std::optional<std::string> ProfileDetailUserInfo::*const field_;
};

} // namespace zeruv
