#pragma once

#include <memory>
#include <string>

#include "audio/spotify/spotify_builder.h"
#include "audio/spotify/spotify_component.h"
#include "foundations/node/abstract_builder.h"

namespace zeruv {

struct SpotifyBuildDependency {
    std::weak_ptr<SpotifyListener> listener;
};

// Wires one top-artists slot: worker and analytics, the host's view, context and flow. As a section
// builder of the screen it takes the screen's section listener, and uses it only when that
// listener also is a SpotifyListener.
class SpotifyBuilderImp final
    : public AbstractBuilder<SpotifyComponent, ProfileSectionBuildResult, SpotifyBuildDependency>,
      public SpotifyBuilder,
      public ProfileSectionBuilder {
public:
    // Makes every slot's component with `dependency` as its parent.
    explicit SpotifyBuilderImp(std::shared_ptr<SpotifyDependency> dependency);

    ProfileSectionBuildResult build(std::weak_ptr<SpotifyListener> listener, const std::string& userID) override;
    ProfileSectionBuildResult build(std::weak_ptr<ProfileSectionListener> listener, const std::string& userID) override;

protected:
    ProfileSectionBuildResult build(std::shared_ptr<SpotifyComponent> component,
                                    SpotifyBuildDependency dynamicBuildDependency) override;
};

} // namespace zeruv
