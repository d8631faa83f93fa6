#pragma once

#include <memory>

#include "experiences/profile_experiences_component.h"
#include "experiences/profile_experiences_dependency.h"
#include "experiences/profile_experiences_listener.h"
#include "section_contract/kit/section_builder.h"

namespace zeruv {

// Wires one experiences section: worker and analytics, the host's view, context and flow. The
// section follows the screen's profile, so the user ID it is built for is not needed.
class ProfileExperiencesBuilderImp final
    : public SectionBuilderBase<ProfileExperiencesComponent, ProfileExperiencesDependency, ProfileExperiencesListener> {
public:
    using SectionBuilderBase::build;
    using SectionBuilderBase::SectionBuilderBase;

protected:
    ProfileSectionBuildResult build(std::shared_ptr<ProfileExperiencesComponent> component,
                                    SectionBuildDependency<ProfileExperiencesListener> dependency) override;
};

} // namespace zeruv
