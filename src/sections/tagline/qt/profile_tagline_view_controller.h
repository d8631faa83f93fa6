#pragma once

#include <memory>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "host/image/image_service.h"
#include "sections/tagline/profile_tagline_presentable.h"
#include "sections/tagline/profile_tagline_view_state.h"
#include "sections/tagline/qt/tagline_view.h"
#include "views/qt/view_controller.h"

namespace zeruv {

// The tagline card: a TaglineView filling the view, which is as large as the card while there is
// one and takes no room while there is none. Follows its view states while on screen; they may
// arrive on any thread and are shown on the thread of the main queue.
class ProfileTaglineViewController final : public ViewController, public ProfileTaglinePresentable {
public:
    ProfileTaglineViewController(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                                 AnyPublisher<ProfileTaglineViewState> viewStatePublisher);

    // The card has no controls, so it has nothing to tell its receiver.
    void setReceiver(std::weak_ptr<ProfileTaglineReceiver> /*receiver*/) override {}

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    TaglineView* taglineView_ = nullptr;
    // The view-state subscription while on screen.
    CancellableSet cancellables_;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ImageService> imageService_;
    const AnyPublisher<ProfileTaglineViewState> viewStatePublisher_;
};

} // namespace zeruv
