#pragma once

#include <memory>
#include <string>

#include "foundations/node/abstract_builder.h"
#include "profile_detail/sections/profile_section_builder.h"
#include "profile_info/section/profile_info_builder.h"
#include "profile_info/section/profile_info_component.h"

namespace zeruv {

struct ProfileInfoBuildDependency {
    std::weak_ptr<ProfileInfoListener> listener;
    std::string userID;
};

// Wires one identity section: worker and analytics, context, the host's view and the flow.
// As a section builder of the screen it takes the screen's section listener, and uses it only
// when that listener also is a ProfileInfoListener.
class ProfileInfoBuilderImp final
    : public AbstractBuilder<ProfileInfoComponent, ProfileSectionBuildResult, ProfileInfoBuildDependency>,
      public ProfileInfoBuilder,
      public ProfileSectionBuilder {
public:
    // Makes every section's component with `dependency` as its parent.
    explicit ProfileInfoBuilderImp(std::shared_ptr<ProfileInfoDependency> dependency);

    ProfileSectionBuildResult build(std::weak_ptr<ProfileInfoListener> listener, const std::string& userID) override;
    ProfileSectionBuildResult build(std::weak_ptr<ProfileSectionListener> listener, const std::string& userID) override;

protected:
    ProfileSectionBuildResult build(std::shared_ptr<ProfileInfoComponent> component,
                                    ProfileInfoBuildDependency dynamicBuildDependency) override;
};

} // namespace zeruv
