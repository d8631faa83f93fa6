#pragma once

#include <memory>
#include <utility>

#include "profile_detail/plugins/profile_section_plugin.h"

namespace zeruv {

// The bio section; always offered.
class ProfileSectionBioPluginImp final : public ProfileSectionPlugin {
public:
    explicit ProfileSectionBioPluginImp(std::shared_ptr<ProfileSectionPluginDependency> parent)
        : ProfileSectionPlugin(std::move(parent), ProfileSectionType::bio, std::nullopt)
    {}
};

} // namespace zeruv
