/*
 * The void component is not read; each build makes a new, stateless job factory.
 */
#include "profile_info/attributes/job_profile_info_attribute_plugin_imp.h"

#include "profile_info/attributes/job_profile_info_attribute_factory.h"

namespace zeruv {

std::shared_ptr<ProfileInfoAttributeFactory>
JobProfileInfoAttributePluginImp::build(const std::shared_ptr<void>& /*component*/)
{
    return std::make_shared<JobProfileInfoAttributeFactory>();
}

} // namespace zeruv
