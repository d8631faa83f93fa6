/*
 * Maps a raw integer to its open-from case: 0 to 12 convert, except 7, which gives none.
 */
#include "section_contract/config/profile_detail_open_from.h"

namespace zeruv {

template <>
std::optional<ProfileDetailOpenFrom> fromRawValue<ProfileDetailOpenFrom>(int rawValue)
{
    if (rawValue < 0 || rawValue > 12 || rawValue == 7) return std::nullopt;
    return static_cast<ProfileDetailOpenFrom>(rawValue);
}

} // namespace zeruv
