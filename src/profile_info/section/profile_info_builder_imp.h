#pragma once

#include <memory>

#include "profile_info/section/profile_info_component.h"
#include "profile_info/section/profile_info_dependency.h"
#include "profile_info/section/profile_info_listener.h"
#include "section_contract/kit/section_builder.h"

namespace zeruv {

// Wires one identity section: the age and attribute actions, worker and analytics, the host's
// view, context and flow.
class ProfileInfoBuilderImp final
    : public SectionBuilderBase<ProfileInfoComponent, ProfileInfoDependency, ProfileInfoListener> {
public:
    using SectionBuilderBase::build;
    using SectionBuilderBase::SectionBuilderBase;

protected:
    ProfileSectionBuildResult build(std::shared_ptr<ProfileInfoComponent> component,
                                    SectionBuildDependency<ProfileInfoListener> dependency) override;
};

} // namespace zeruv
