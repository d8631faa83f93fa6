#pragma once

#include "profile_info/attributes/distance_profile_info_attribute_plugin_dependency.h"

namespace zeruv {

// Nothing of its own: what the plugins' components need, passed through.
class ProfileInfoAttributePluginListDependency : public DistanceProfileInfoAttributePluginDependency {};

} // namespace zeruv
