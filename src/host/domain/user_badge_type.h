#pragma once

namespace zeruv {

// The badge shown after a user's age.
enum class UserBadgeType {
    verified,
    staff,
};

} // namespace zeruv
