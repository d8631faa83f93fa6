#pragma once

#include <memory>

#include "foundations/node/plugin_list_interface.h"
#include "profile_info/attributes/profile_info_attribute_factory.h"

namespace zeruv {

// The factories of the identity section's lines, in the order the lines show.
class ProfileInfoAttributePluginList
    : public virtual PluginListInterface<std::shared_ptr<ProfileInfoAttributeFactory>> {};

} // namespace zeruv
