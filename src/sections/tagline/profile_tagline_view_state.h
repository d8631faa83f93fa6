#pragma once

#include <optional>

#include "host/domain/tagline.h"

namespace zeruv {

// What the tagline card shows: the profile's first tagline, or no card.
struct ProfileTaglineViewState {
    std::optional<Tagline> tagline{};

    bool operator==(const ProfileTaglineViewState&) const = default;
};

} // namespace zeruv
