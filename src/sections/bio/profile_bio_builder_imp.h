#pragma once

#include <memory>
#include <string>

#include "foundations/node/abstract_builder.h"
#include "profile_detail/sections/profile_section_builder.h"
#include "sections/bio/profile_bio_builder.h"
#include "sections/bio/profile_bio_component.h"

namespace zeruv {

struct ProfileBioBuildDependency {
    std::weak_ptr<ProfileBioListener> listener;
    std::string userID;
};

// Wires one bio section: worker and analytics, the host's view, context and flow. As a section
// builder of the screen it takes the screen's section listener, and uses it only when that
// listener also is a ProfileBioListener.
class ProfileBioBuilderImp final
    : public AbstractBuilder<ProfileBioComponent, ProfileSectionBuildResult, ProfileBioBuildDependency>,
      public ProfileBioBuilder,
      public ProfileSectionBuilder {
public:
    // Makes every section's component with `dependency` as its parent.
    explicit ProfileBioBuilderImp(std::shared_ptr<ProfileBioDependency> dependency);

    ProfileSectionBuildResult build(std::weak_ptr<ProfileBioListener> listener, const std::string& userID) override;
    ProfileSectionBuildResult build(std::weak_ptr<ProfileSectionListener> listener, const std::string& userID) override;

protected:
    ProfileSectionBuildResult build(std::shared_ptr<ProfileBioComponent> component,
                                    ProfileBioBuildDependency dynamicBuildDependency) override;
};

} // namespace zeruv
