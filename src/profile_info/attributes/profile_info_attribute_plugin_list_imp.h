/*
 * Declares the concrete attribute plugin list. The PluginList base calls plugins() with the list
 * component to get the plugins whose products are the line factories.
 */
#pragma once

#include "foundations/node/plugin_list.h"
#include "profile_info/attributes/profile_info_attribute_plugin_list.h"
#include "profile_info/attributes/profile_info_attribute_plugin_list_component.h"

namespace zeruv {

// Job, school, then distance.
class ProfileInfoAttributePluginListImp final
    : public PluginList<ProfileInfoAttributePluginListComponent, std::shared_ptr<ProfileInfoAttributeFactory>>,
      public ProfileInfoAttributePluginList {
public:
    using PluginList::PluginList;

protected:
    // The given component becomes the parent of the distance plugin's component.
    std::vector<PluginPointer>
    plugins(const std::shared_ptr<ProfileInfoAttributePluginListComponent>& component) override;
};

} // namespace zeruv
