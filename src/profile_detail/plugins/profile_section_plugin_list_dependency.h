#pragma once

#include <memory>

#include "host/config/config_protocol.h"
#include "profile_detail/children/instagram_collection_plugin.h"
#include "profile_detail/sections/profile_section_builder.h"

namespace zeruv {

class ProfileSectionPluginListDependency {
public:
    virtual ~ProfileSectionPluginListDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const = 0;
    // The builder of a section of `type`; supplied from outside while that section is not part
    // of the module. Never null.
    [[nodiscard]] virtual std::shared_ptr<ProfileSectionBuilder>
    profileSectionBuilder(ProfileSectionType type) const = 0;
};

} // namespace zeruv
