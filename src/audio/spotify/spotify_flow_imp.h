#pragma once

#include <memory>

#include "audio/spotify/spotify_flow_interface.h"
#include "foundations/node/abstract_flow.h"
#include "profile_detail/sections/profile_section_flow.h"

namespace zeruv {

// The top-artists slot as a section of the screen's column.
class SpotifyFlowImp final : public AbstractFlow<Context, ViewControllable>,
                             public ProfileSectionFlow,
                             public SpotifyFlowInterface {
public:
    SpotifyFlowImp(std::shared_ptr<Context> context, std::shared_ptr<ViewControllable> viewController)
        : AbstractFlow(std::move(context), std::move(viewController))
    {}

    [[nodiscard]] ProfileSectionType sectionType() const override { return ProfileSectionType::spotify; }
};

} // namespace zeruv
