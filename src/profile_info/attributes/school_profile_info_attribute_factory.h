/*
 * A text factory bound to the record's school field and the school icon; the base drops missing or
 * blank text.
 */
#pragma once

#include "profile_info/attributes/text_profile_info_attribute_factory.h"

namespace zeruv {

// The school line.
class SchoolProfileInfoAttributeFactory final : public TextProfileInfoAttributeFactory {
public:
    SchoolProfileInfoAttributeFactory()
        : TextProfileInfoAttributeFactory(ProfileInfoIconType::school, &ProfileDetailUserInfo::school)
    {}
};

} // namespace zeruv
