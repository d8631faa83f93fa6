#pragma once

#include "foundations/node/plugin_list.h"
#include "profile_detail/plugins/profile_section_plugin_list.h"
#include "profile_detail/plugins/profile_section_plugin_list_component.h"

namespace zeruv {

// Info, interests, bio, experiences, anthem, top artists, then the host's Instagram collection.
class ProfileSectionPluginListImp final
    : public PluginList<ProfileSectionPluginListComponent, std::shared_ptr<ProfileSectionBuilder>>,
      public ProfileSectionPluginList {
public:
    using PluginList::PluginList;

protected:
    std::vector<PluginPointer> plugins(const std::shared_ptr<ProfileSectionPluginListComponent>& component) override;
};

} // namespace zeruv
