#pragma once

namespace zeruv {

// What the tagline card's view reports to its logic: nothing, the card has no controls.
class ProfileTaglineReceiver {
public:
    virtual ~ProfileTaglineReceiver() = default;
};

} // namespace zeruv
