#pragma once

#include <memory>

#include "foundations/node/plugin_list_interface.h"
#include "section_contract/profile_section_builder.h"

namespace zeruv {

// The builders of the sections the screen offers now, in the order the column shows them.
class ProfileSectionPluginList : public virtual PluginListInterface<std::shared_ptr<ProfileSectionBuilder>> {};

} // namespace zeruv
