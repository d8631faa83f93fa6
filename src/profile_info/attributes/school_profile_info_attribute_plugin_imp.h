/*
 * Declares the school plugin, which needs no component (void) and hands out the school line's
 * factory through the Plugin base's build hook.
 */
#pragma once

#include "foundations/node/plugin.h"
#include "profile_info/attributes/school_profile_info_attribute_plugin.h"

namespace zeruv {

// Always enabled; a new factory on every create().
class SchoolProfileInfoAttributePluginImp final : public Plugin<void, std::shared_ptr<ProfileInfoAttributeFactory>>,
                                                  public SchoolProfileInfoAttributePlugin {
public:
    using Plugin::Plugin;

protected:
    // The component argument is unused.
    std::shared_ptr<ProfileInfoAttributeFactory> build(const std::shared_ptr<void>& component) override;
};

} // namespace zeruv
