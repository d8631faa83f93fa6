/*
 * Lists the attribute plugins in line order: job, school, then distance. Only the distance plugin
 * gets a component, which has this list's component as its parent, so its locale and localizer
 * come from the list's scope.
 */
#include "profile_info/attributes/profile_info_attribute_plugin_list_imp.h"

#include "profile_info/attributes/distance_profile_info_attribute_plugin_imp.h"
#include "profile_info/attributes/job_profile_info_attribute_plugin_imp.h"
#include "profile_info/attributes/school_profile_info_attribute_plugin_imp.h"

namespace zeruv {

std::vector<ProfileInfoAttributePluginListImp::PluginPointer>
ProfileInfoAttributePluginListImp::plugins(const std::shared_ptr<ProfileInfoAttributePluginListComponent>& component)
{
    // Job and school read only the info record, so they take no component.
    return {
        std::make_shared<JobProfileInfoAttributePluginImp>(),
        std::make_shared<SchoolProfileInfoAttributePluginImp>(),
        std::make_shared<DistanceProfileInfoAttributePluginImp>(
            std::make_shared<DistanceProfileInfoAttributePluginComponent>(component)),
    };
}

} // namespace zeruv
