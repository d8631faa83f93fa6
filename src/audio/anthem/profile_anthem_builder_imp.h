#pragma once

#include <memory>

#include "audio/anthem/profile_anthem_component.h"
#include "audio/anthem/profile_anthem_dependency.h"
#include "audio/anthem/profile_anthem_listener.h"
#include "section_contract/kit/section_builder.h"

namespace zeruv {

// Wires one anthem section: its own playback (a data manager over the host's players, on the
// component's currently-playing subject), the worker and analytics, the host's view, the context
// and the flow.
class ProfileAnthemBuilderImp final
    : public SectionBuilderBase<ProfileAnthemComponent, ProfileAnthemDependency, ProfileAnthemListener> {
public:
    using SectionBuilderBase::build;
    using SectionBuilderBase::SectionBuilderBase;

protected:
    ProfileSectionBuildResult build(std::shared_ptr<ProfileAnthemComponent> component,
                                    SectionBuildDependency<ProfileAnthemListener> dependency) override;
};

} // namespace zeruv
