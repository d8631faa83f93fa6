#pragma once

namespace zeruv {

// The note card tells the screen nothing; the screen passes itself so the card knows its parent.
class ProfileWhisperListener {
public:
    virtual ~ProfileWhisperListener() = default;
};

} // namespace zeruv
