#pragma once

#include <memory>

#include "foundations/node/component.h"
#include "profile_info/section/profile_info_builder_imp.h"
#include "profile_info/section/profile_info_dependency.h"

namespace zeruv {

// The scope of the identity section's plugin: the section's builder, whose sections take what
// they need from the plugin list's scope.
class ProfileSectionInfoPluginComponent : public Component<ProfileInfoDependency> {
public:
    using Component::Component;

    [[nodiscard]] std::shared_ptr<ProfileSectionBuilder> profileSectionBuilder() const
    {
        return std::make_shared<ProfileInfoBuilderImp>(parent());
    }
};

} // namespace zeruv
