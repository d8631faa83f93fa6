#pragma once

#include "foundations/node/plugin.h"
#include "profile_info/attributes/distance_profile_info_attribute_plugin.h"
#include "profile_info/attributes/distance_profile_info_attribute_plugin_component.h"

namespace zeruv {

// Always enabled; a new factory on every create(), with the locale the component gives then.
class DistanceProfileInfoAttributePluginImp final
    : public Plugin<DistanceProfileInfoAttributePluginComponent, std::shared_ptr<ProfileInfoAttributeFactory>>,
      public DistanceProfileInfoAttributePlugin {
public:
    using Plugin::Plugin;

protected:
    std::shared_ptr<ProfileInfoAttributeFactory>
    build(const std::shared_ptr<DistanceProfileInfoAttributePluginComponent>& component) override;
};

} // namespace zeruv
