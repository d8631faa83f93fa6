#pragma once

#include <memory>

#include "interests/profile_interests_component.h"
#include "interests/profile_interests_dependency.h"
#include "interests/profile_interests_listener.h"
#include "section_contract/kit/section_builder.h"

namespace zeruv {

// Wires one interests section: worker and analytics, the host's view, context and flow. The
// section follows the screen's profile, so the user ID it is built for is not needed.
class ProfileInterestsBuilderImp final
    : public SectionBuilderBase<ProfileInterestsComponent, ProfileInterestsDependency, ProfileInterestsListener> {
public:
    using SectionBuilderBase::build;
    using SectionBuilderBase::SectionBuilderBase;

protected:
    ProfileSectionBuildResult build(std::shared_ptr<ProfileInterestsComponent> component,
                                    SectionBuildDependency<ProfileInterestsListener> dependency) override;
};

} // namespace zeruv
