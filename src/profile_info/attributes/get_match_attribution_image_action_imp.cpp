/*
 * Yields no image for any match attribution; the argument is never read.
 */
#include "profile_info/attributes/get_match_attribution_image_action_imp.h"

namespace zeruv {

std::optional<ImageHandle>
GetMatchAttributionImageActionImp::operator()(const MatchAttribution& /*matchAttribution*/) const
{
    return std::nullopt;
}

} // namespace zeruv
