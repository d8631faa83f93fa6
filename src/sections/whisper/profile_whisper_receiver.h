#pragma once

namespace zeruv {

// What the note card's view reports to its logic: nothing, the card tells its model itself.
class ProfileWhisperReceiver {
public:
    virtual ~ProfileWhisperReceiver() = default;
};

} // namespace zeruv
