#pragma once

#include <memory>

#include "section_contract/kit/section_builder.h"
#include "sections/bio/profile_bio_component.h"
#include "sections/bio/profile_bio_dependency.h"
#include "sections/bio/profile_bio_listener.h"

namespace zeruv {

// Wires one bio section: worker and analytics, the host's view, context and flow.
class ProfileBioBuilderImp final
    : public SectionBuilderBase<ProfileBioComponent, ProfileBioDependency, ProfileBioListener> {
public:
    using SectionBuilderBase::build;
    using SectionBuilderBase::SectionBuilderBase;

protected:
    ProfileSectionBuildResult build(std::shared_ptr<ProfileBioComponent> component,
                                    SectionBuildDependency<ProfileBioListener> dependency) override;
};

} // namespace zeruv
