/*
 * A text factory bound to the record's job field and the job icon; the base drops missing or blank
 * text.
 */
#pragma once

#include "profile_info/attributes/text_profile_info_attribute_factory.h"

namespace zeruv {

// The job line.
class JobProfileInfoAttributeFactory final : public TextProfileInfoAttributeFactory {
public:
    JobProfileInfoAttributeFactory()
        : TextProfileInfoAttributeFactory(ProfileInfoIconType::job, &ProfileDetailUserInfo::job)
    {}
};

} // namespace zeruv
