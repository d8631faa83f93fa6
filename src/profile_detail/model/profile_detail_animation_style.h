#pragma once

#include <optional>
#include <variant>

#include "host/view_handle.h"

namespace zeruv {

// How the host animates the screen in. The module only carries it to the host's transition code.
struct ProfileDetailAnimationStyle {
    // From a card of the daily curated selection: the card morphs into the screen, with an
    // optional view pinned at the bottom, `bottomViewBottomOffset` points above the edge.
    struct Starlist {
        ViewHandle transitionCardView;
        std::optional<ViewHandle> bottomView{};
        double bottomViewBottomOffset = 0;

        bool operator==(const Starlist&) const = default;
    };

    std::variant<Starlist> style;

    bool operator==(const ProfileDetailAnimationStyle&) const = default;
};

} // namespace zeruv
