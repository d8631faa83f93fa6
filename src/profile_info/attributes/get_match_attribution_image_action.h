#pragma once

#include <optional>

#include "host/domain/match_attribution.h"
#include "host/image_handle.h"

namespace zeruv {

// The image that tells how two users matched.
class GetMatchAttributionImageAction {
public:
    virtual ~GetMatchAttributionImageAction() = default;

    virtual std::optional<ImageHandle> operator()(const MatchAttribution& matchAttribution) const = 0;
};

} // namespace zeruv
