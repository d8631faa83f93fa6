#pragma once

#include <memory>
#include <vector>

#include "foundations/node/view_controllable.h"
#include "host/image_handle.h"
#include "host/view_handle.h"

namespace zeruv {

// The screen's view as its flow drives it: where the children's views go, and the steps of the
// host's card-to-screen transition. Called on the main thread. The view keeps the child views it
// is given until told to remove them.
class ProfileDetailViewControllable : public ViewControllable {
public:
    // The column of sections, top to bottom. Given the same views in the same order as before,
    // the view leaves its column as it is.
    virtual void setSections(std::vector<std::shared_ptr<ViewControllable>> sections) = 0;

    virtual void insertTaglineView(std::shared_ptr<ViewControllable> tagline) = 0;
    virtual void removeTaglineView(const std::shared_ptr<ViewControllable>& tagline) = 0;

    // `animated`: fades the note in rather than showing it at once.
    virtual void insertWhisperView(std::shared_ptr<ViewControllable> whisper, bool animated) = 0;
    virtual void removeWhisperView(const std::shared_ptr<ViewControllable>& whisper) = 0;

    // The action-button row goes into a container at the bottom of the page; the container is as
    // high as it is told.
    virtual void addGamepadView(std::shared_ptr<ViewControllable> gamepad) = 0;
    virtual void removeGamepadView(const std::shared_ptr<ViewControllable>& gamepad) = 0;
    virtual void setGamepadContainerHeight(double height) = 0;

    // The host's transition from a card of the daily selection: set up with the card and its
    // image, finish appearing, show or hide the photos, prepare to appear again.
    virtual void setUpCardTransition(const ViewHandle& cardView, const ImageHandle& image) = 0;
    virtual void finishAppearing() = 0;
    virtual void showPhotos() = 0;
    virtual void hidePhotos() = 0;
    virtual void prepareToAppear() = 0;
};

} // namespace zeruv
