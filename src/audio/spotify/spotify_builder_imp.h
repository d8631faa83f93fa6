#pragma once

#include <memory>

#include "audio/spotify/spotify_component.h"
#include "audio/spotify/spotify_dependency.h"
#include "audio/spotify/spotify_listener.h"
#include "section_contract/kit/section_builder.h"

namespace zeruv {

// Wires one top-artists slot: worker and analytics, the host's view, context and flow.
class SpotifyBuilderImp final : public SectionBuilderBase<SpotifyComponent, SpotifyDependency, SpotifyListener> {
public:
    using SectionBuilderBase::build;
    using SectionBuilderBase::SectionBuilderBase;

protected:
    ProfileSectionBuildResult build(std::shared_ptr<SpotifyComponent> component,
                                    SectionBuildDependency<SpotifyListener> dependency) override;
};

} // namespace zeruv
