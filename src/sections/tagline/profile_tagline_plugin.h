#pragma once

#include <memory>

#include "foundations/node/plugin_interface.h"
#include "sections/tagline/profile_tagline_builder.h"

namespace zeruv {

// The tagline card, when the profile may show one: the card's builder.
class ProfileTaglinePlugin : public virtual PluginInterface<std::shared_ptr<ProfileTaglineBuilder>> {};

} // namespace zeruv
