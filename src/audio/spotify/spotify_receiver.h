#pragma once

namespace zeruv {

// What the top-artists slot's view reports to its logic: nothing, the slot has no controls.
class SpotifyReceiver {
public:
    virtual ~SpotifyReceiver() = default;
};

} // namespace zeruv
