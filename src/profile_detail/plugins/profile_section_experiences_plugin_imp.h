#pragma once

#include <memory>
#include <utility>

#include "profile_detail/config/profile_detail.h"
#include "profile_detail/plugins/profile_section_plugin.h"

namespace zeruv {

// The experiences section, while "is_experiences_section_enabled" is on.
class ProfileSectionExperiencesPluginImp final : public ProfileSectionPlugin {
public:
    explicit ProfileSectionExperiencesPluginImp(std::shared_ptr<ProfileSectionPluginDependency> parent)
        : ProfileSectionPlugin(std::move(parent), ProfileSectionType::experiences,
                               ProfileDetail::isExperiencesSectionEnabled())
    {}
};

} // namespace zeruv
