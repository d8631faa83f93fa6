#pragma once

namespace zeruv {

// What the anthem section's view reports from the user. Called on the main thread.
class ProfileAnthemReceiver {
public:
    virtual ~ProfileAnthemReceiver() = default;

    // The player control asks to play the preview.
    virtual void didTapPlay() = 0;
    // The player control asks to stop it.
    virtual void didTapStop() = 0;
    // The "Play Full Track" button was tapped.
    virtual void didTapPlayFullTrack() = 0;
};

} // namespace zeruv
