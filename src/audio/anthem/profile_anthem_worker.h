#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// Turns the user's anthem into the section's view state and plays or stops its preview.
class ProfileAnthemWorker : public virtual Worker {
public:
    // Plays the anthem's preview, ending whatever plays; nothing without a preview.
    virtual void playTrack() = 0;
    virtual void stopTrack() = 0;
};

} // namespace zeruv
