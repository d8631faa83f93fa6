#pragma once

#include "foundations/node/plugin.h"
#include "sections/tagline/profile_tagline_plugin.h"
#include "sections/tagline/profile_tagline_plugin_component.h"

namespace zeruv {

// Offers the tagline card when a profile is known, the "is_tagline_card_enabled" switch is on and
// the profile has no video (a video already fills the top of the screen). Decided afresh on every
// create().
class ProfileTaglinePluginImp final
    : public Plugin<ProfileTaglinePluginComponent, std::shared_ptr<ProfileTaglineBuilder>>,
      public ProfileTaglinePlugin {
public:
    using Plugin::Plugin;

protected:
    bool isEnabled(const std::shared_ptr<ProfileTaglinePluginComponent>& component,
                   const std::monostate& state) override;
    std::shared_ptr<ProfileTaglineBuilder>
    build(const std::shared_ptr<ProfileTaglinePluginComponent>& component) override;
};

} // namespace zeruv
