/*
 * Maps a raw integer to its share-from case: 0 to 8 convert, while -1 or 9 give none.
 */
#include "section_contract/config/profile_detail_share_from.h"

namespace zeruv {

template <>
std::optional<ProfileDetailShareFrom> fromRawValue<ProfileDetailShareFrom>(int rawValue)
{
    if (rawValue < 0 || rawValue > 8) return std::nullopt;
    return static_cast<ProfileDetailShareFrom>(rawValue);
}

} // namespace zeruv
