#pragma once

#include <memory>
#include <utility>

#include "profile_detail/config/profile_detail.h"
#include "profile_detail/plugins/profile_section_plugin.h"

namespace zeruv {

// The interests section, while "is_interests_section_enabled" is on.
class ProfileSectionInterestsPluginImp final : public ProfileSectionPlugin {
public:
    explicit ProfileSectionInterestsPluginImp(std::shared_ptr<ProfileSectionPluginDependency> parent)
        : ProfileSectionPlugin(std::move(parent), ProfileSectionType::interests,
                               ProfileDetail::isInterestsSectionEnabled())
    {}
};

} // namespace zeruv
