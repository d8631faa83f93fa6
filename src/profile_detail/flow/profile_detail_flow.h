#pragma once

#include "foundations/node/view_controllable_flow.h"
#include "host/image_handle.h"
#include "host/view_handle.h"

namespace zeruv {

// The screen as the host holds it: its view to present, and the steps of the host's transition
// from a card of the daily selection into the screen. Called on the main thread.
class ProfileDetailFlow : public virtual ViewControllableFlow {
public:
    // Lays the card and its image over the page, which waits below, its photos hidden.
    virtual void setUpCardTransition(const ViewHandle& cardView, const ImageHandle& image) = 0;
    // Moves the page into place and shows its controls.
    virtual void finishAppearing() = 0;
    virtual void showPhotos() = 0;
    virtual void hidePhotos() = 0;
    // Moves the page back below the screen and hides its controls, ready to appear again.
    virtual void prepareToAppear() = 0;
    // The page needs no step of its own while it leaves.
    virtual void finishDisappearing() = 0;
};

} // namespace zeruv
