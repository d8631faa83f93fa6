/*
 * Gives gtest readable printing for mismatched attributes and view states: icons and badges print
 * as integers, a missing badge as -1, and an absent age as none.
 */
#pragma once

#include <ostream>

#include "profile_info/section/profile_info_view_state.h"

namespace zeruv {

// Readable test failures.
inline void PrintTo(const ProfileInfoAttribute& attribute, std::ostream* out)
{
    *out << "{icon " << static_cast<int>(attribute.iconType) << ", \"" << attribute.text << "\"}";
}

inline void PrintTo(const ProfileInfoViewState& state, std::ostream* out)
{
    *out << "{name \"" << state.name << "\", age " << (state.ageString ? "\"" + *state.ageString + "\"" : "none")
         << ", lines [";
    for (const auto& attribute : state.attributes) PrintTo(attribute, out);
    *out << "], badge " << (state.badgeType ? static_cast<int>(*state.badgeType) : -1) << ", icon "
         << (state.matchAttributionIcon ? "some" : "none") << "}";
}

} // namespace zeruv
