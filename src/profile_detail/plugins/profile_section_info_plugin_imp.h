#pragma once

#include <memory>
#include <utility>

#include "profile_detail/plugins/profile_section_plugin.h"

namespace zeruv {

// The identity section (name, age, job, school, distance); always offered.
class ProfileSectionInfoPluginImp final : public ProfileSectionPlugin {
public:
    explicit ProfileSectionInfoPluginImp(std::shared_ptr<ProfileSectionPluginDependency> parent)
        : ProfileSectionPlugin(std::move(parent), ProfileSectionType::info, std::nullopt)
    {}
};

} // namespace zeruv
