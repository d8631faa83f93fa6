#pragma once

#include "profile_info/attributes/get_match_attribution_image_action.h"

namespace zeruv {

// No attribution has an image yet.
class GetMatchAttributionImageActionImp final : public GetMatchAttributionImageAction {
public:
    std::optional<ImageHandle> operator()(const MatchAttribution& matchAttribution) const override;
};

} // namespace zeruv
