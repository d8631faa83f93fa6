#pragma once

#include <memory>

#include "foundations/node/component.h"
#include "sections/bio/profile_bio_builder_imp.h"
#include "sections/bio/profile_bio_dependency.h"

namespace zeruv {

// The scope of the bio section's plugin: the section's builder, whose sections take what they
// need from the plugin list's scope.
class ProfileSectionBioPluginComponent : public Component<ProfileBioDependency> {
public:
    using Component::Component;

    [[nodiscard]] std::shared_ptr<ProfileSectionBuilder> profileSectionBuilder() const
    {
        return std::make_shared<ProfileBioBuilderImp>(parent());
    }
};

} // namespace zeruv
