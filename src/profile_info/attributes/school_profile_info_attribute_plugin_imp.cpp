/*
 * The void component is not read; every build makes a new, stateless school factory.
 */
#include "profile_info/attributes/school_profile_info_attribute_plugin_imp.h"

#include "profile_info/attributes/school_profile_info_attribute_factory.h"

namespace zeruv {

std::shared_ptr<ProfileInfoAttributeFactory>
SchoolProfileInfoAttributePluginImp::build(const std::shared_ptr<void>& /*component*/)
{
    return std::make_shared<SchoolProfileInfoAttributeFactory>();
}

} // namespace zeruv
