#pragma once

#include <memory>

#include "foundations/node/plugin_interface.h"
#include "profile_info/attributes/profile_info_attribute_factory.h"

namespace zeruv {

// Offers the factory of the school line.
class SchoolProfileInfoAttributePlugin : public virtual PluginInterface<std::shared_ptr<ProfileInfoAttributeFactory>> {
};

} // namespace zeruv
