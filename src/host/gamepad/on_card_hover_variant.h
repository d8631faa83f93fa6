#pragma once

namespace zeruv {

// How the action-button row sits over the card it overlaps.
enum class OnCardHoverVariant {
    floating, // the buttons float free over the card
    docked,   // the buttons rest on a bar across the card's foot
};

} // namespace zeruv
