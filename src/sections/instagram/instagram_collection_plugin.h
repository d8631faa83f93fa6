#pragma once

#include <memory>

#include "foundations/node/plugin_interface.h"
#include "section_contract/profile_section_builder.h"

namespace zeruv {

// The Instagram collection section, supplied by the host: when enabled, the builder of a section
// of type `instagram`. The listener its builder receives also implements
// InstagramCollectionListener.
class InstagramCollectionPlugin : public virtual PluginInterface<std::shared_ptr<ProfileSectionBuilder>> {};

} // namespace zeruv
