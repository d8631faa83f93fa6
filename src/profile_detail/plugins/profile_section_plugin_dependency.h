#pragma once

#include <memory>

#include "host/config/config_protocol.h"
#include "section_contract/profile_section_builder.h"

namespace zeruv {

// What every section plugin's component needs from the plugin list's component.
class ProfileSectionPluginDependency {
public:
    virtual ~ProfileSectionPluginDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileSectionBuilder>
    profileSectionBuilder(ProfileSectionType type) const = 0;
};

} // namespace zeruv
