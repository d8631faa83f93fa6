#pragma once

namespace zeruv {

// The kinds of small icons in front of the identity section's lines.
enum class ProfileInfoIconType {
    gender,
    job,
    school,
    city,
    distance,
};

} // namespace zeruv
