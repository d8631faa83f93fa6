/*
 * Gives the distance plugin its parent's locale and localizer unchanged. Nothing is cached here,
 * so every call asks the parent again.
 */
#pragma once

#include "foundations/node/component.h"
#include "profile_info/attributes/distance_profile_info_attribute_plugin_dependency.h"

namespace zeruv {

class DistanceProfileInfoAttributePluginComponent : public Component<DistanceProfileInfoAttributePluginDependency> {
public:
    using Component::Component;

    [[nodiscard]] icu::Locale locale() const { return parent()->locale(); }
    [[nodiscard]] std::shared_ptr<const Localizer> localizer() const { return parent()->localizer(); }
};

} // namespace zeruv
