#pragma once

#include "foundations/node/component.h"
#include "profile_info/attributes/distance_profile_info_attribute_plugin_dependency.h"
#include "profile_info/attributes/profile_info_attribute_plugin_list_dependency.h"

namespace zeruv {

// The scope of the attribute plugins; the distance plugin's component has it as parent.
class ProfileInfoAttributePluginListComponent : public Component<ProfileInfoAttributePluginListDependency>,
                                                public DistanceProfileInfoAttributePluginDependency {
public:
    using Component::Component;

    [[nodiscard]] icu::Locale locale() const override { return parent()->locale(); }
    [[nodiscard]] std::shared_ptr<const Localizer> localizer() const override { return parent()->localizer(); }
};

} // namespace zeruv
